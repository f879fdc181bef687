// lumavek-template: the drawing's files without a window, for lumavek-calc
// (which links no GUI library and runs this program for them) and for file
// managers' thumbnails.
//   lumavek-template --template OUT.pdf|OUT.svg|OUT.png [--paper A4|A3|letter] [--layout true|compact] [--dpi N] MODEL
//   lumavek-template --ruler OUT.pdf [--paper A4|A3|letter] MODEL
//   lumavek-template --thumbnail SIZE MODEL OUT.png
// Exit status: 0 written, 1 the model or the file failed, 2 usage.

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <string>

#include "command_line/command_line.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "drawing/planform_drawing.h"
#include "drawing/sheet_plan.h"
#include "drawing/template_output.h"
#include "cli/terminal_text.h"

namespace {

using namespace lumavek;

constexpr int kWritten = 0, kFailed = 1, kUsage = 2;
constexpr double kPngDpi = 300;
constexpr int kLargestThumbnail = 1024;

// The format of the drawing and of the messages: the words in the
// language lumavek-calc speaks in this locale, numbers with the locale's
// separator in English; in Czech with the comma, as the drawing has always
// been written for Czech users.
TFormat HelperFormat()
{
    const Language lang = command_line::MessageLanguage(command_line::ProcessEnvironment());
    return lang == Language::Czech ? CzechFormat() : TFormat{lang, LocaleDecimalSeparator()};
}

const TFormat& Format()
{
    static const TFormat format = HelperFormat();
    return format;
}

// Prints and returns the status in one go, so that a caller can end with return Usage(...).
// Failed() does the same for status 1, with the text converted to the terminal's local encoding.
int Usage(const char* what)
{
    std::fprintf(stderr, "lumavek-template: %s\n", what);
    return kUsage;
}

int Failed(const QString& message)
{
    // The message names the model's file and what it holds: shown with its
    // control characters escaped, as lumavek-calc shows its own.
    std::fprintf(stderr, "%s\n", cli::TerminalText(message.toUtf8().toStdString()).c_str());
    return kFailed;
}

// The output's name as Qt holds it; false, with the message in name, for
// bytes that are no UTF-8: Qt would write the file under another name (with
// U+FFFD in it) and report success.
bool OutputName(const std::string& out, QString* name)
{
    const QByteArray bytes = QByteArray::fromStdString(out);
    *name = QFile::decodeName(bytes);
    if (QFile::encodeName(*name) == bytes && !bytes.contains('\0')) return true;
    *name = drawing::Said(Format(), TTextCode::FileNameNotUtf8, {drawing::ShownArg(*name)});
    return false;
}

// A thumbnail that failed leaves the file its caller made empty, so that
// no earlier picture passes for this model's; a file that is not there
// stays away, and so does one the writer may not write.
void EmptyThumbnail(const std::string& out)
{
    QString name, refused;
    if (!OutputName(out, &name)) return;
    const std::optional<QString> target = drawing::OutputFile(name, &refused, Format());
    if (!target) return;
    QFile file(*target);
    if (file.exists() && file.open(QIODevice::ReadWrite)) file.resize(0);
}

std::optional<drawing::PlanformDrawing> Drawing(const std::string& path, QString* error)
{
    const model::Expected<model::Model> read = model::Read(path);
    if (!read) {
        *error = QString::fromStdString(read.error().Message(Format().Lang));
        return std::nullopt;
    }
    QString why;
    auto d = drawing::PlanformDrawing::FromModel(*read, &why, Format());
    if (!d) *error = QString::fromStdString(path) + QStringLiteral(": ") + why;
    return d;
}

int Template(bool ruler, const std::string& out, const std::string& paperName, const std::string& layoutName,
             double dpi, const std::string& modelPath)
{
    const auto paper = drawing::PaperFromName(paperName);
    if (!paper) return Usage("unknown paper (A4, A3, letter)");
    const auto arrangement = drawing::ArrangementFromName(layoutName);
    if (!arrangement) return Usage("unknown layout (true, compact)");
    const QString suffix = QFileInfo(QString::fromStdString(out)).suffix().toLower();
    if (ruler && suffix != "pdf") return Usage("the ruler's output must end in .pdf");
    if (suffix != "pdf" && suffix != "svg" && suffix != "png") return Usage("the output must end in .pdf, .svg or .png");
    QString error;
    const auto read = Drawing(modelPath, &error);
    if (!read) return Failed(error);
    const drawing::PlanformDrawing d = drawing::Arranged(*read, *arrangement, *paper);
    QString path;
    if (!OutputName(out, &path)) return Failed(path);
    bool ok = false;
    if (ruler)
        ok = drawing::WriteRulerPdf(d, path, *paper, {}, &error);
    else if (suffix == "pdf")
        ok = drawing::WriteTemplatePdf(d, path, *paper, {}, &error);
    else if (suffix == "svg")
        ok = drawing::WriteSvg(d, path, &error);
    else
        // Without --dpi: 300, or the highest resolution whose picture is
        // not too large.
        ok = drawing::WritePng(d, path, dpi > 0 ? dpi : std::min<double>(kPngDpi, drawing::LargestPngDpi(d)), &error);
    return ok ? kWritten : Failed(error);
}

int Thumbnail(const std::string& sizeText, const std::string& modelPath, const std::string& out)
{
    int size = 0;
    try {
        std::size_t used = 0;
        size = std::stoi(sizeText, &used);
        if (used != sizeText.size()) size = 0;
    } catch (const std::exception&) {
        size = 0;
    }
    if (size < 8 || size > kLargestThumbnail) return Usage("the thumbnail size must be 8 to 1024");
    QString error;
    const auto d = Drawing(modelPath, &error);
    if (!d) {
        EmptyThumbnail(out);
        return Failed(error);
    }
    QString name, refused;
    if (!OutputName(out, &name)) return Failed(name);
    const std::optional<QString> target = drawing::OutputFile(name, &refused, Format());
    if (!target) return Failed(refused);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!drawing::Thumbnail(*d, size).save(&buffer, "PNG")) {
            EmptyThumbnail(out);
            return Failed(drawing::Said(Format(), TTextCode::FilePngCannotMake, {VerbatimArg(out)}));
        }
    }
    // Into the very file the caller named, truncated and written in place: a
    // file manager's thumbnail service creates it, runs this program and
    // reads the picture through the descriptor it still holds, which a new
    // file renamed over the path would never reach.
    QFile file(*target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush()) {
        const QString why = file.errorString();
        if (file.isOpen()) file.resize(0);
        return Failed(QString::fromStdString(out) + QStringLiteral(": ") + why);
    }
    return kWritten;
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() >= 4 && args[0] == "--thumbnail") {
        if (args.size() != 4) return Usage("--thumbnail SIZE MODEL OUT.png");
        return Thumbnail(args[1], args[2], args[3]);
    }
    if (!args.empty() && (args[0] == "--template" || args[0] == "--ruler")) {
        const bool ruler = args[0] == "--ruler";
        // The PDF on paper in the compact arrangement unless asked; SVG and
        // PNG show the model as it is.
        std::string out, paper = "A4", layout, modelPath;
        double dpi = 0;  // not given
        std::size_t i = 1;
        if (i < args.size()) out = args[i++];
        while (i + 1 < args.size() && (args[i] == "--paper" || args[i] == "--dpi" || args[i] == "--layout")) {
            if (args[i] == "--paper") {
                paper = args[i + 1];
            } else if (args[i] == "--layout") {
                layout = args[i + 1];
            } else {
                const QString text = QString::fromStdString(args[i + 1]);
                bool ok = false;
                dpi = text.toDouble(&ok);
                if (!ok || dpi < 10 || dpi > 2400) return Usage("the resolution must be 10 to 2400 dpi");
            }
            i += 2;
        }
        if (i < args.size() && args[i] == "--") ++i;
        if (out.empty() || i + 1 != args.size()) return Usage("--template OUT [--paper A4|A3|letter] MODEL");
        modelPath = args[i];
        if (layout.empty())
            layout = QFileInfo(QString::fromStdString(out)).suffix().toLower() == QLatin1String("pdf") ? "compact" : "true";
        return Template(ruler, out, paper, layout, dpi, modelPath);
    }
    return Usage("--template OUT [--paper A4|A3|letter] MODEL | --thumbnail SIZE MODEL OUT.png");
}

}  // namespace

// Qt's own warnings (no runtime folder and the like) are no concern of
// whoever called lumavek-calc; the helper says its failures itself.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietQt);
    // No display is needed, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of the arguments: a model file named like one of its
    // options (-reverse, -platform) is a file here.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Whatever fails on the model is its one message, never an abort.
    try {
        return Run(args);
    } catch (const std::exception& failure) {
        return Failed(QString::fromUtf8(failure.what()));
    }
}
