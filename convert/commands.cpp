// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commands.h"

#include "convert/conversions.h"
#include "editor/core/offsets.h"
#include "editor/core/placement.h"
#include "editor/core/projectfile.h"
#include "editor/core/redraw.h"
#include "platform/core/picturefile.h"
#include "platform/core/programfolder.h"
#include "programmer/core/preview.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>

#include <array>
#include <optional>
#include <utility>

namespace whirlan::convert {

namespace {

// The farthest viewer of --sigma: a blur of five rings.
constexpr double kMostSigma = 50;

// The offsets of --offsets or --offset; all 0 without either.
whirlan::editor::ColourOffsets offsetsFrom(const QCommandLineParser& parser, QString& problem)
{
    // The two names must match those registered in offsetOptions, since the parser finds an option
    // by its name alone.
    const QString file = QStringLiteral("offsets");
    const QString values = QStringLiteral("offset");
    whirlan::editor::ColourOffsets offsets;
    // Giving both is tested first, so that neither source is silently preferred over the other.
    if (parser.isSet(file) && parser.isSet(values)) {
        problem = QStringLiteral("give --offsets or --offset, not both");
    } else if (parser.isSet(file)) {
        const QString path = parser.value(file);
        // Read as it is: a mistyped name must not leave an empty offsets file.
        if (const auto failure = whirlan::editor::readExistingOffsetsFile(path, offsets))
            problem = QStringLiteral("cannot read the offsets file %1: %2").arg(path, failure->description);
    } else if (parser.isSet(values)) {
        // The bounds are those of std::int16_t, so the casts below lose nothing. "-5,0,12" becomes
        // -5, 0 and 12, while "40000,0,0" is refused instead of wrapping round to -25536.
        if (const auto n = numberList(parser.value(values), 3, -32768, 32767))
            offsets = {std::int16_t((*n)[0]), std::int16_t((*n)[1]), std::int16_t((*n)[2])};
        else
            problem = QStringLiteral("--offset takes three whole numbers G,GREEN,BLUE from -32768 to 32767");
    }
    // A value comes back even after a problem, so callers learn of a failure from `problem` and
    // not from the offsets.
    return offsets;
}

// Shared by export and import, so that an image can be imported with the very options it was
// exported with. The list is returned by value, which lets the export entry append --dump without
// import gaining it.
QList<QCommandLineOption> offsetOptions()
{
    return {QCommandLineOption(
                QStringLiteral("offsets"),
                QStringLiteral("The colour offsets kept in an \"offset.dat\" (default: all three 0)."),
                QStringLiteral("FILE")),
            QCommandLineOption(
                QStringLiteral("offset"),
                QStringLiteral("The offsets themselves: GeneralOffset, GreenOffset and BlueOffset, "
                               "each -32768 to 32767 (the \"Appearance Setup\" dialog offers -127 "
                               "to 128 and -50 to 50)."),
                QStringLiteral("G,GREEN,BLUE"))};
}

// Qt loads a picture decoder the first time a picture of its format is read.
// In a batch that is while the other workers hold their files open: where
// descriptors run short (ulimit -n), the decoder would fail to load and every
// later photograph of its format would be "Unsupported image format" for the
// rest of the run, though it is the descriptors that ran out. Loaded before
// the first photograph, the decoders stay for the run.
void loadPictureDecoders()
{
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // The reader gets an empty buffer because no picture is wanted: canRead has to find the
        // format's handler before it can answer, and that lookup is what loads the decoder. The
        // answer itself is ignored.
        QBuffer nothing;
        nothing.open(QIODevice::ReadOnly);
        QImageReader(&nothing, format).canRead();
    }
}

// One whole number of an option, within its range; nothing when the option
// was not given.
std::optional<int> wholeNumber(const QCommandLineParser& parser, const QString& name, int low, int high,
                               QString& problem)
{
    // "Not given" and "given wrongly" both return nothing, and only `problem` tells them apart.
    // Callers must therefore look at it before they go on with a default.
    if (!parser.isSet(name))
        return std::nullopt;
    // Asking for a count of 1 makes a list such as "5,6" a usage error rather than a 5.
    const auto n = numberList(parser.value(name), 1, low, high);
    if (!n) {
        problem = QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(low).arg(high);
        return std::nullopt;
    }
    return (*n)[0];
}

// "Photo" > "Adjust..." and the trace mode of the "Photo" menu.
void readAdjustment(const QCommandLineParser& parser, whirlan::editor::TraceSettings& trace, QString& problem)
{
    using whirlan::editor::kMostAdjustment;
    // A reference into the caller's settings: the amounts are written straight into `trace`, and
    // an option that is not given leaves its field at the value it already had.
    whirlan::editor::PhotoAdjustment& adjustment = trace.adjustment;
    // Each option name is paired with a pointer to the field it sets, so that one loop reads all
    // three with the same symmetric range. A further amount needs a line here and an option of the
    // same name in the trace entry of the table.
    const std::array<std::pair<QString, int whirlan::editor::PhotoAdjustment::*>, 3> amounts{{
        {QStringLiteral("brightness"), &whirlan::editor::PhotoAdjustment::brightness},
        {QStringLiteral("contrast"), &whirlan::editor::PhotoAdjustment::contrast},
        {QStringLiteral("saturation"), &whirlan::editor::PhotoAdjustment::saturation},
    }};
    for (const auto& [name, amount] : amounts) {
        if (const auto n = wholeNumber(parser, name, -kMostAdjustment, kMostAdjustment, problem))
            adjustment.*amount = *n;
        // Tested after each amount, because a later wrong value would overwrite the message of the
        // first one.
        if (!problem.isEmpty())
            return;
    }
    const bool dither = parser.isSet(QStringLiteral("dither"));
    const bool nearest = parser.isSet(QStringLiteral("nearest"));
    if (dither && nearest) {
        problem = QStringLiteral("give --dither or --nearest, not both");
        return;
    }
    // The mode is set in every case, so without either flag the thresholds decide, whatever mode
    // `trace` came with.
    trace.mode = dither    ? whirlan::editor::TraceMode::Dither
                 : nearest ? whirlan::editor::TraceMode::Nearest
                           : whirlan::editor::TraceMode::Thresholds;
    if (!parser.isSet(QStringLiteral("strength")))
        return;
    // A strength without --dither is refused rather than ignored, and that includes a strength
    // given with --nearest, as both flags together were turned away above.
    if (!dither) {
        problem = QStringLiteral("--strength is the strength of --dither");
        return;
    }
    // "50" and "50%" alike.
    QString percent = parser.value(QStringLiteral("strength"));
    // Only one sign is taken off: "50%" leaves "50", but "50%%" leaves "50%" and a lone "%" leaves
    // an empty text, and numberList refuses both.
    if (percent.endsWith(QLatin1Char('%')))
        percent.chop(1);
    // The upper bound is a constant while the message below spells out 100, so a change to one
    // needs the same change to the other.
    if (const auto n = numberList(percent, 1, 0, whirlan::editor::kFullDitherStrength))
        adjustment.ditherStrength = (*n)[0];
    else
        problem = QStringLiteral("--strength takes a whole number of percent from 0 to 100");
}

// Checks the options one after another and stops at the first problem, returning an empty
// Conversion that must not be called. All parsing happens here, once for the whole batch. The
// returned function works from its own copy of the settings and does not need the parser any more.
Conversion traceConversion(const QCommandLineParser& parser, QString& problem)
{
    PhotographTrace settings;
    if (parser.isSet(QStringLiteral("threshold"))) {
        // The range lies inside 0 to 255, so the casts to std::uint8_t below keep the values as
        // they are.
        const auto n = numberList(parser.value(QStringLiteral("threshold")), 3, 10, 250);
        if (!n) {
            problem = QStringLiteral("--threshold takes three whole numbers R,G,B from 10 to 250");
            return {};
        }
        settings.trace.thresholds = {std::uint8_t((*n)[0]), std::uint8_t((*n)[1]), std::uint8_t((*n)[2])};
    }
    if (parser.isSet(QStringLiteral("place"))) {
        // Corner and size have different ranges, so the text is cut in two and each half is read
        // by itself: "60,30,670,670" gives "60,30" and "670,670". The second half takes everything
        // after the second comma, so a fifth number makes it three long and is refused instead of
        // dropped.
        const QStringList parts = parser.value(QStringLiteral("place")).split(QLatin1Char(','));
        const auto corner = numberList(parts.mid(0, 2).join(QLatin1Char(',')), 2, -200, 200);
        const auto size = numberList(parts.mid(2).join(QLatin1Char(',')), 2, 100, 1200);
        if (parts.size() != 4 || !corner || !size) {
            problem = QStringLiteral(
                "--place takes X,Y from -200 to 200 and W,H from 100 to 1200, as whole numbers");
            return {};
        }
        // QRect is built from the corner and the width and height here, not from two opposite
        // corners.
        settings.placement = QRect((*corner)[0], (*corner)[1], (*size)[0], (*size)[1]);
    }
    // Done while the command is being set up, because the function returned below runs only later,
    // once per photograph. The other commands read no photographs and so do without this step.
    loadPictureDecoders();
    if (parser.isSet(QStringLiteral("fit"))) {
        const QString fit = parser.value(QStringLiteral("fit"));
        // The two exclude each other because cover and contain work out a placement from each
        // photograph's own size, and tracePhotograph then never looks at the one in the settings.
        if (parser.isSet(QStringLiteral("place"))) {
            problem = QStringLiteral("give --place or --fit, not both");
            return {};
        }
        // The words are compared exactly, so "Cover" is refused. Without --fit the setting stays
        // at Fit::Placement, which uses the rectangle from --place or its default.
        if (fit == QLatin1String("cover")) {
            settings.fit = Fit::Cover;
        } else if (fit == QLatin1String("contain")) {
            settings.fit = Fit::Contain;
        } else {
            problem = QStringLiteral("--fit takes cover or contain");
            return {};
        }
    }
    readAdjustment(parser, settings.trace, problem);
    if (!problem.isEmpty())
        return {};
    // The path is worked out once, here, and the conversions only read the file it names. With
    // --fit contain the backdrop is not read at all, since the canvas under the photograph is then
    // black.
    settings.backdropFile =
        platform::programDataFile(platform::programFolder(), whirlan::editor::kBackdropFileName);
    // The settings are captured by value and stay constant during the run. What changes from one
    // input to the next lives in the Workspace, which each worker thread has to itself.
    return [settings](const QString& input, Workspace& workspace) {
        return tracePhotograph(input, settings, workspace);
    };
}

// A photograph's pixels and the memory its decoding takes, from its header.
std::optional<JobWeight> weighPhotograph(const QString& input)
{
    // The size limit is the one tracePhotograph hands to its loader, so the estimate is made for
    // the same kind of decoding as the conversion does later. If the limit changes in one place it
    // must change in both.
    const auto weight = platform::weighPicture(input, whirlan::editor::kLargestPlacement);
    // No error is reported for a photograph that cannot be weighed: tracePhotograph opens the file
    // itself and returns its own reason if it fails.
    if (!weight)
        return std::nullopt;
    // The width is widened before the multiplication, as the product can exceed an int: 50000 x
    // 50000 is 2,500,000,000, above the limit of 2,147,483,647.
    return JobWeight{std::int64_t(weight->size.width()) * weight->size.height(), weight->memory};
}

// Unlike traceConversion, this returns a callable function even when the offsets were refused, so
// the caller has to test `problem` and not whether the Conversion is empty.
Conversion exportConversion(const QCommandLineParser& parser, QString& problem)
{
    const whirlan::editor::ColourOffsets offsets = offsetsFrom(parser, problem);
    // Only the presence of --dump matters here. The conversion hands the dump back as bytes beside
    // the image and never sees the path.
    const auto dumpText = parser.isSet(QStringLiteral("dump")) ? whirlan::editor::DumpText::Build
                                                               : whirlan::editor::DumpText::Leave;
    return [offsets, dumpText](const QString& input, Workspace&) {
        return exportProject(input, offsets, dumpText);
    };
}

// The Workspace parameter stays unnamed because importImage keeps nothing between inputs. As in
// exportConversion, a refused offset shows only in `problem`.
Conversion importConversion(const QCommandLineParser& parser, QString& problem)
{
    const whirlan::editor::ColourOffsets offsets = offsetsFrom(parser, problem);
    return [offsets](const QString& input, Workspace&) { return importImage(input, offsets); };
}

// The command has no options of its own and nothing here can fail, but the parameters are needed
// to fit the signature of Command::conversion.
Conversion previewConversion(const QCommandLineParser&, QString&)
{
    // Read here: the palette belongs to the main thread.
    const std::uint32_t background = programmer::previewBackground(QGuiApplication::palette());
    // The colour is carried as a plain number, so the worker threads never touch the palette.
    return [background](const QString& input, Workspace& workspace) {
        return previewImage(input, background, workspace);
    };
}

Conversion renderConversion(const QCommandLineParser& parser, QString& problem)
{
    // The defaults stand for the plain picture, the dots on black. Each flag switches to another
    // kind of picture, which is why the two cannot be combined.
    RenderSettings settings;
    settings.withGrid = parser.isSet(QStringLiteral("grid"));
    settings.asSeen = parser.isSet(QStringLiteral("as-seen"));
    if (settings.withGrid && settings.asSeen) {
        problem = QStringLiteral("give --grid or --as-seen, not both");
        return {};
    }
    if (parser.isSet(QStringLiteral("sigma"))) {
        bool ok = false;
        const double sigma = parser.value(QStringLiteral("sigma")).toDouble(&ok);
        // Tested before the number is judged, so a --sigma without --as-seen gets this message
        // even when its value is unreadable too.
        if (!settings.asSeen) {
            problem = QStringLiteral("--sigma is the viewing distance of --as-seen");
            return {};
        }
        // Written as "not inside the range" so that a NaN is refused: every comparison with it is
        // false, and a test for below 0 or above 50 would let it through. The 50 in the message
        // repeats kMostSigma and must follow it.
        if (!ok || !(sigma >= 0 && sigma <= kMostSigma)) {
            problem = QStringLiteral("--sigma takes a number of canvas pixels from 0 to 50");
            return {};
        }
        settings.sigma = sigma;
    }
    return [settings](const QString& input, Workspace& workspace) {
        return renderProject(input, settings, workspace);
    };
}

}  // namespace

// The table is built on the first call and stays unchanged until the program ends, so references
// and pointers to its entries remain valid.
const std::vector<Command>& commands()
{
    // The entries are filled by position, so their values must follow the order of the fields in
    // Command. An empty QString in the fifth place means the command has no --dump, and {} in the
    // last place means its inputs are not weighed.
    static const std::vector<Command> table{
        {QStringLiteral("trace"),
         R"(photographs (JPG, BMP, GIF, PNG) to project files (.pov), as the
editor's "Load" and "Trace" do)",
         R"(Usage: whirlan-convert trace PHOTO... -o DIR|FILE.pov [--threshold R,G,B] [--place X,Y,W,H | --fit cover|contain] [--dither [--strength P] | --nearest] [--brightness N] [--contrast N] [--saturation N]

Traces each photograph into a project file exactly as the editor's "Load" and
"Trace" do with the same settings: the photograph is stretched into its place
over the editor's backdrop, and each dot takes the colour class of the 2 x 2
pixels under it.
)",
         QLatin1Char('.') + editor::kProjectSuffix,
         QString(),
         {QCommandLineOption(
              QStringLiteral("threshold"),
              QStringLiteral("The \"Color Threshold\" bars R, G and B, each 10 to 250 (default "
                             "128,128,128)."),
              QStringLiteral("R,G,B")),
          QCommandLineOption(
              QStringLiteral("place"),
              QStringLiteral("The \"Size\" bars: the photograph's top left corner X, Y (-200 to "
                             "200) and its drawn width W and height H (100 to 1200) (default "
                             "60,30,670,670)."),
              QStringLiteral("X,Y,W,H")),
          QCommandLineOption(
              QStringLiteral("fit"),
              QStringLiteral("cover: the photograph scaled with its proportions kept to cover the "
                             "whole disc, centred, the overflow cut off (the editor's \"Photo\" > "
                             "\"Cover the Disc\"); contain: the whole photograph inside the disc, "
                             "proportions kept, centred, the cells beside it dark. Not with "
                             "--place."),
              QStringLiteral("cover|contain")),
          QCommandLineOption(
              QStringLiteral("dither"),
              QStringLiteral("\"Trace\" with \"Dither\" on: the eight colours mixed cell by cell "
                             "so that, seen from a few steps away, they give the photograph's "
                             "colours (the thresholds are not used).")),
          QCommandLineOption(QStringLiteral("strength"),
                             QStringLiteral("How far --dither mixes, 0 to 100 percent (default 100); at 0 "
                                            "nothing is mixed and each dot takes its nearest colour."),
                             QStringLiteral("P")),
          QCommandLineOption(QStringLiteral("nearest"),
                             QStringLiteral("\"Trace\" with \"Nearest Colour\" on: each dot the nearest of "
                                            "the eight colours in light, nothing mixed (the thresholds are "
                                            "not used). Not with --dither.")),
          QCommandLineOption(QStringLiteral("brightness"),
                             QStringLiteral("\"Photo\" > \"Adjust...\": the photograph made darker (down to "
                                            "-100, black) or lighter (up to 100, white) before it is traced "
                                            "(default 0)."),
                             QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("contrast"),
                             QStringLiteral("Its contrast lowered (down to -100, flat grey) or raised (up to "
                                            "100, each colour to its nearer end) (default 0)."),
                             QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("saturation"),
                             QStringLiteral("Its colours paled (down to -100, grey) or deepened (up to 100) "
                                            "(default 0)."),
                             QStringLiteral("N"))},
         traceConversion,
         weighPhotograph},
        {QStringLiteral("export"),
         R"(project files to memory images (.BIN), as the editor's "Export" does)",
         R"(Usage: whirlan-convert export PROJECT.pov... -o DIR|FILE.BIN [--offsets FILE | --offset G,GREEN,BLUE] [--dump PATH]

Writes the memory image of each project file exactly as the editor's "Export"
does, bit for bit.
)",
         QStringLiteral(".BIN"),
         QStringLiteral(".debug.txt"),
         offsetOptions() << QCommandLineOption(
             QStringLiteral("dump"),
             QStringLiteral("Also write the export's \"debug.txt\" there; with "
                            "several inputs a folder that receives "
                            "NAME.debug.txt."),
             QStringLiteral("PATH")),
         exportConversion,
         {}},
        {QStringLiteral("import"),
         R"(memory images back to project files, the inverse of export)",
         R"(Usage: whirlan-convert import IMAGE.BIN... -o DIR|FILE.pov [--offsets FILE | --offset G,GREEN,BLUE]

Turns each memory image back into the project file whose export it is (an
image read back from the display, for example), so it can be edited again;
give the offsets it was exported with. Whatever the offsets, every memory
image comes from exactly one picture of the eight colours, so the import is
exact. Of a longer file the first 3072 bytes are the image; a shorter file is
refused, as the LEDs past its end are unknown. Colours above 7 export like
white and come back as white.
)",
         QLatin1Char('.') + editor::kProjectSuffix,
         QString(),
         offsetOptions(),
         importConversion,
         {}},
        {QStringLiteral("preview"),
         R"(memory images to PNG pictures of the loader's "Preview" window)",
         R"(Usage: whirlan-convert preview IMAGE.BIN... -o DIR|FILE.png

Draws each memory image as the loader's "Preview" window shows it after "Load
File", pixel for pixel: 474 x 420 pixels, every lit LED a 2 x 2 dot in red,
blue or green on the window's background. The bytes a file shorter than 3072
bytes lacks count as dark, as in the loader.
)",
         QStringLiteral(".png"),
         QString(),
         {},
         previewConversion,
         {}},
        {QStringLiteral("render"),
         R"(project files to PNG pictures of their dots, or of the editor's canvas)",
         R"(Usage: whirlan-convert render PROJECT.pov... -o DIR|FILE.png [--grid | --as-seen [--sigma S]]

Draws each project file's dots as the spinning display shows them, on black,
or with --grid the editor's canvas after "Open": the polar grid, the centre
cross and the dots on the dark background. Both are 795 x 722 pixels.
)",
         QStringLiteral(".png"),
         QString(),
         {QCommandLineOption(QStringLiteral("grid"), QStringLiteral("The editor's canvas.")),
          QCommandLineOption(
              QStringLiteral("as-seen"),
              QStringLiteral("The picture as a viewer sees the spinning display, as the editor's "
                             "\"View\" > \"As the Display Shows It\" shows it: each cell's light over "
                             "its ring band and sector arc on black, the three LEDs' light mixed and "
                             "blurred as the eye blurs it from a few steps away; 761 x 761 pixels, the "
                             "display's centre in the middle, one pixel a pixel of the editor's canvas.")),
          QCommandLineOption(
              QStringLiteral("sigma"),
              QStringLiteral("The viewer's distance for --as-seen, as the blur of their eye: a "
                             "Gaussian of S canvas pixels, 0 (sharp) to 50 (default 10, the width of "
                             "a ring)."),
              QStringLiteral("S"))},
         renderConversion,
         {}},
    };
    return table;
}

// The pointer refers into the static table, so the caller neither owns nor frees it. The name must
// match exactly, including its case, and an unknown one gives nullptr, which has to be tested
// before use.
const Command* findCommand(const QString& name)
{
    for (const Command& command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// All or nothing: one bad part refuses the whole text, so callers may index the result up to count
// - 1 without checking its size.
std::optional<std::vector<int>> numberList(const QString& text, int count, int low, int high)
{
    // Empty parts are kept by the split, so "1,,3" counts as three and then fails on the middle
    // one. An empty text gives a single empty part, which fails likewise.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        // Spaces around a number are allowed, as in "128, 128, 128". A fraction, trailing letters
        // or a value too large for an int leave `ok` false.
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < low || n > high)
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

}  // namespace whirlan::convert
