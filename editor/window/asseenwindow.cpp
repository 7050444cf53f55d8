// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/asseenwindow.h"

#include "display/light.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace whirlan::editor {

namespace {

// Half the canvas's scale: each pixel the mean of four points, fine enough
// for a picture blurred by a viewing distance, and a quarter of the work.
constexpr double kViewScale = 0.5;
// The slider's steps are half canvas pixels of sigma.
constexpr int kDistanceSteps = 2;
constexpr int kTurnFrameInterval = 33;

}  // namespace

AsSeenPicture::AsSeenPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
}

void AsSeenPicture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void AsSeenPicture::setTurn(double angle)
{
    m_turn = angle;
    update();
}

QSize AsSeenPicture::sizeHint() const
{
    return {420, 420};
}

void AsSeenPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_turn * 180.0 / display::kPi);
    painter.drawImage(QRectF(-side / 2, -side / 2, side, side), m_image);
}

AsSeenWindow::AsSeenWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_view(kViewScale), m_light(std::make_unique<display::CellLights>())
{
    setObjectName(QStringLiteral("AsSeenWindow"));
    setWindowTitle(tr("As the Display Shows It"));
    m_light->fill({0, 0, 0});

    m_picture = new AsSeenPicture(this);
    m_picture->setObjectName(QStringLiteral("asSeenPicture"));
    m_picture->setToolTip(tr("The picture as a viewer sees the spinning display: the LEDs' light mixed "
                             "and blurred as the eye blurs it from the viewing distance."));

    auto* distanceLabel = new QLabel(tr("Viewing distance"), this);
    m_distance = new QSlider(Qt::Horizontal, this);
    m_distance->setObjectName(QStringLiteral("viewingDistance"));
    m_distance->setRange(0, 30 * kDistanceSteps);
    m_distance->setValue(int(display::kDefaultViewingSigma) * kDistanceSteps);
    m_distance->setToolTip(tr("How far the viewer stands: the blur of their eye, in canvas pixels (one "
                              "ring is 10 pixels wide)."));
    distanceLabel->setBuddy(m_distance);
    m_distanceValue = new QLabel(this);
    m_distanceValue->setMinimumWidth(60);

    m_turn = new QCheckBox(tr("Turn"), this);
    m_turn->setObjectName(QStringLiteral("turn"));
    m_turn->setToolTip(tr("Turns the picture at the speed beside, to judge it in motion."));
    m_turnSpeed = new QSlider(Qt::Horizontal, this);
    m_turnSpeed->setObjectName(QStringLiteral("turnSpeed"));
    m_turnSpeed->setRange(1, 60);
    m_turnSpeed->setValue(6);
    m_turnSpeed->setToolTip(tr("How fast the picture turns, in turns a minute."));
    m_turnSpeedValue = new QLabel(this);
    m_turnSpeedValue->setMinimumWidth(110);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_picture, 0, 0, 1, 3);
    layout->addWidget(distanceLabel, 1, 0);
    layout->addWidget(m_distance, 1, 1);
    layout->addWidget(m_distanceValue, 1, 2);
    layout->addWidget(m_turn, 2, 0);
    layout->addWidget(m_turnSpeed, 2, 1);
    layout->addWidget(m_turnSpeedValue, 2, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(1, 1);

    m_drawTimer = new QTimer(this);
    m_drawTimer->setSingleShot(true);
    m_drawTimer->setInterval(0);
    connect(m_drawTimer, &QTimer::timeout, this, &AsSeenWindow::drawPending);
    m_turnTimer = new QTimer(this);
    m_turnTimer->setInterval(kTurnFrameInterval);
    connect(m_turnTimer, &QTimer::timeout, this, &AsSeenWindow::turnStep);

    connect(m_distance, &QSlider::valueChanged, this, [this] {
        m_distanceValue->setText(tr("%1 px").arg(viewingSigma(), 0, 'f', 1));
        draw();
    });
    connect(m_turn, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            m_turnClock.start();
            m_turnTimer->start();
        } else {
            m_turnTimer->stop();
        }
    });
    connect(m_turnSpeed, &QSlider::valueChanged, this, &AsSeenWindow::showTurnSpeed);
    m_distanceValue->setText(tr("%1 px").arg(viewingSigma(), 0, 'f', 1));
    showTurnSpeed();
}

AsSeenWindow::~AsSeenWindow() = default;

void AsSeenWindow::showPicture(const std::uint8_t* colourIndices)
{
    if (m_drawn && std::memcmp(m_shown.data(), colourIndices, m_shown.size()) == 0)
        return;
    std::memcpy(m_shown.data(), colourIndices, m_shown.size());
    m_pending = true;
    m_drawTimer->start();
}

void AsSeenWindow::drawPending()
{
    if (m_pending)
        draw();
}

double AsSeenWindow::viewingSigma() const
{
    return double(m_distance->value()) / kDistanceSteps;
}

void AsSeenWindow::draw()
{
    m_pending = false;
    m_drawn = true;
    for (std::size_t a = 0; a < m_shown.size(); ++a)
        (*m_light)[a] = display::lightOfColour(m_shown[a]);
    m_picture->setImage(m_view.image(*m_light, viewingSigma()));
}

void AsSeenWindow::turnStep()
{
    // One turn takes 60 / speed seconds, whatever the timer's pace.
    const double seconds = double(m_turnClock.restart()) / 1000.0;
    m_turnAngle =
        std::fmod(m_turnAngle + seconds * m_turnSpeed->value() / 60.0 * 2 * display::kPi, 2 * display::kPi);
    m_picture->setTurn(m_turnAngle);
}

void AsSeenWindow::showTurnSpeed()
{
    const int speed = m_turnSpeed->value();
    m_turnSpeedValue->setText(speed == 1 ? tr("1 turn a minute") : tr("%1 turns a minute").arg(speed));
}

}  // namespace whirlan::editor
