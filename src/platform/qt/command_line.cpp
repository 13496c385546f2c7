#include "platform/qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tunelode::qt {

namespace {

void Describe(QCommandLineParser& parser, const ProgramDescription& program)
{
    parser.setApplicationDescription(QString::fromUtf8(program.summary));
    // -platform is one option, as Qt reads it, not eight single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, const ProgramDescription& program)
{
    int count = argc;
    QCoreApplication application(count, argv); // no display needed
    QCommandLineParser parser;
    Describe(parser, program);
    parser.parse(QCoreApplication::arguments()); // Qt's own options are still in the list here
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(application); // Qt's help with its own options listed too; ends the program
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("tunelode %s\n", program.version);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownOptions(const ProgramDescription& program)
{
    QCommandLineParser parser;
    Describe(parser, program);
    if (parser.parse(QCoreApplication::arguments()))
        return std::nullopt;
    std::fprintf(stderr, "tunelode: %s\n", parser.errorText().toLocal8Bit().constData());
    return kUnknownOptionStatus;
}

} // namespace tunelode::qt
