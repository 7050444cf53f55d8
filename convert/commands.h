// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/batch.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace whirlan::convert {

// One subcommand of whirlan-convert. Adding a command, or an option to one, is
// an entry here: the command line parses the options of the table, gives every
// command -o, -j and --help, and runs the conversion the entry sets up.
struct Command {
    QString name;
    const char* summary;                // its lines in the overview, after the name
    const char* help;                   // its own --help, before the list of its options
    QString suffix;                     // of the outputs it names in a folder
    QString dumpSuffix;                 // of the dumps --dump names in a folder; empty without --dump
    QList<QCommandLineOption> options;  // its own, besides -o, -j and --help; --help lists their descriptions
    // The conversion its parsed options ask for. A value it does not take
    // leaves the reason in `problem`, a usage error.
    std::function<Conversion(const QCommandLineParser& parser, QString& problem)> conversion;
    // What an input weighs before it is converted, for the batch's order and
    // memory; empty where every input is alike.
    Weigher weigh;
};

// Every command, in the order the overview lists them.
const std::vector<Command>& commands();
const Command* findCommand(const QString& name);

// "a,b,c": exactly `count` whole numbers, each in [low, high].
std::optional<std::vector<int>> numberList(const QString& text, int count, int low, int high);

}  // namespace whirlan::convert
