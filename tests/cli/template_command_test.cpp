// lumavek-calc --template and --thumbnail: files of every kind from a model,
// nothing at all from a bad one, and lumavek-calc still without a GUI library.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "model/model.h"

namespace {

// What a run of lumavek-calc leaves to check. The tests tell its outcomes apart by exit code: 0
// for files written, 1 for a model that can't be read, calculated or drawn as asked, 2 for a wrong
// command line.
struct Result {
    int exitCode = -1;
    bool crashed = false;
    QString err;
};

// Runs lumavek-calc; in the locale given (LC_ALL) rather than the test's
// when one is.
Result Calc(const QStringList& args, const char* locale = nullptr)
{
    QProcess p;
    if (locale) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL already outranks LANG and LC_MESSAGES, but LANGUAGE can still win when the
        // language of messages is picked, so it must go or the tester's own setting could decide
        // the result. With a null locale none of this happens and the child inherits the test's
        // environment.
        for (const char* name : {"LANG", "LC_MESSAGES", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        p.setProcessEnvironment(env);
    }
    // The arguments go to the program as a list, without a shell, so paths with spaces or special
    // characters need no quoting. The macro has to expand to a string literal for QStringLiteral
    // to accept it.
    p.start(QStringLiteral(LUMAVEK_CALC_PROGRAM), args);
    p.waitForFinished(120000);
    // Qt defines the exit code only for a normal exit, which is why the crash flag is carried
    // beside it.
    return {p.exitCode(), p.exitStatus() == QProcess::CrashExit, QString::fromUtf8(p.readAllStandardError())};
}

// Puts bytes into a file of the test's directory and returns its full path. Opening with WriteOnly
// truncates, so a name can be used again in a loop and holds just the new bytes. The QFile closes
// when the function returns, which flushes the contents before a program is started on them.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The valid model that most tests start from. Several of them copy it and swap a piece of its
// text, such as "L": "1500", and QByteArray::replace does nothing when the text isn't found. A
// change of spacing or value here must therefore be repeated in those replacements, or their
// models stay unaltered.
const QByteArray kModel = R"({"format": "lumavek-model", "version": 1, "layout": "canard", "name": "Kachna", "note": "",
 "fields": {"L": "1500", "B1": "250", "B2": "150", "X": "50", "Lv": "500", "B1v": "100", "B2v": "80", "Xv": "10",
            "Lkv": "600", "R": "10"}})";

TEST(TemplateCommand, WritesEachKindOfFile)
{
    QTemporaryDir dir;
    const QString model = Write(dir, QStringLiteral("m.lumavek"), kModel);
    for (const char* suffix : {"pdf", "svg", "png"}) {
        SCOPED_TRACE(suffix);
        // The suffix of the output name is all that tells the program which kind of file to write.
        const QString out = dir.filePath(QStringLiteral("t.") + QLatin1String(suffix));
        QStringList args{QStringLiteral("--template"), out};
        // The number of pixels grows with the square of the resolution: 50 dpi needs about a fifth
        // of the pixels that the same model has at 110 dpi.
        if (QLatin1String(suffix) == QLatin1String("png")) args << QStringLiteral("--dpi") << QStringLiteral("50");
        args << model;
        const Result r = Calc(args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Eight bytes cover the longest signature compared below, the five of "<?xml".
        const QByteArray head = f.read(8);
        if (QLatin1String(suffix) == QLatin1String("pdf")) {
            EXPECT_TRUE(head.startsWith("%PDF"));
        }
        if (QLatin1String(suffix) == QLatin1String("png")) {
            // The hex escape ends before the P, which is no hex digit, so the literal is the byte
            // 0x89 followed by "PNG".
            EXPECT_TRUE(head.startsWith("\x89PNG"));
        }
        if (QLatin1String(suffix) == QLatin1String("svg")) {
            EXPECT_TRUE(head.startsWith("<?xml"));
        }
    }
    const QString a3 = dir.filePath(QStringLiteral("a3.pdf"));
    EXPECT_EQ(Calc({QStringLiteral("--template"), a3, QStringLiteral("--paper"), QStringLiteral("A3"), model}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(a3));
}

// Without --dpi a PNG is made at 300 dpi, or at the highest resolution
// whose picture stays within the bound (a 1,5 m model: about 110 dpi).
TEST(TemplateCommand, PngWithoutResolutionFitsTheBound)
{
    QTemporaryDir dir;
    const QString model = Write(dir, QStringLiteral("m.lumavek"), kModel);
    const QString out = dir.filePath(QStringLiteral("t.png"));
    const Result r = Calc({QStringLiteral("--template"), out, model});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // QImageReader takes the size from the file without the test having to decode tens of millions
    // of pixels.
    const QSize size = QImageReader(out).size();
    // The lower limit shows that the resolution was not cut further than needed. It also catches
    // an unreadable file: its size is -1 by -1, whose product is 1. Multiplying as double keeps an
    // unexpectedly large picture from overflowing int.
    EXPECT_GT(double(size.width()) * size.height(), 30e6);
    EXPECT_LE(double(size.width()) * size.height(), 40e6);
    // Asked for 300 dpi, the model is refused with the resolution that fits.
    const QString at300 = dir.filePath(QStringLiteral("t300.png"));
    const Result refused =
        Calc({QStringLiteral("--template"), at300, QStringLiteral("--dpi"), QStringLiteral("300"), model}, "cs_CZ.UTF-8");
    // A resolution asked for is not lowered silently, unlike the default one. The exit code is 1
    // and not 2 because 300 is a proper value for --dpi; it is this model that makes the picture
    // too large.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("zvolte rozlišení nejvýš "))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(at300));
    // Outside a Czech locale in English.
    const Result english =
        Calc({QStringLiteral("--template"), at300, QStringLiteral("--dpi"), QStringLiteral("300"), model}, "C");
    EXPECT_EQ(english.exitCode, 1);
    EXPECT_TRUE(english.err.startsWith(QStringLiteral("Cannot write the file '%1': the picture would have ").arg(at300)))
        << english.err.toStdString();
    EXPECT_TRUE(english.err.contains(QStringLiteral("choose a resolution of at most "))) << english.err.toStdString();
}

TEST(TemplateCommand, ThumbnailOfTheAskedSize)
{
    QTemporaryDir dir;
    const QString model = Write(dir, QStringLiteral("m.lumavek"), kModel);
    const QString out = dir.filePath(QStringLiteral("thumb.png"));
    // The order differs from --template: size, model, then output, where --template takes the
    // output first and the model last.
    const Result r = Calc({QStringLiteral("--thumbnail"), QStringLiteral("256"), model, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(256, 256));
}

// As a file manager's thumbnail service runs it: the service makes the
// output file, keeps it open, runs the command, and reads the picture through
// its own descriptor.
QByteArray ReadThroughDescriptor(int fd)
{
    QByteArray bytes;
    // Reading starts at the current offset of the descriptor, so it is set back to the beginning
    // to get the whole file wherever the offset stood.
    lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    // The loop stops at the end of the file, where read returns 0, and also on an error, where it
    // returns -1; the bytes gathered so far are returned in both cases.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
}

// An open descriptor stays with the file it was opened on, not with the name. If the program wrote
// a new file and renamed it over the old one, the path would show the picture while this
// descriptor still saw an empty file. The output must therefore be written into the existing file.
TEST(TemplateCommand, ThumbnailReadsThroughTheDescriptorOpenedBefore)
{
    QTemporaryDir dir;
    const QString model = Write(dir, QStringLiteral("m.lumavek"), kModel);
    const QString out = dir.filePath(QStringLiteral("tumbler-XXXX.png"));
    // O_EXCL makes the call fail if the name already exists, so the file is sure to be new and
    // empty before the command runs.
    const int fd = open(QFile::encodeName(out).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const Result r = Calc({QStringLiteral("--thumbnail"), QStringLiteral("128"), model, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray bytes = ReadThroughDescriptor(fd);
    close(fd);
    // The byte count in the message helps to tell an empty file, where the picture never reached
    // this descriptor, from one with wrong contents.
    ASSERT_TRUE(bytes.startsWith("\x89PNG")) << bytes.size() << " bytes";
    EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), QSize(128, 128));
}

// An output file that already exists must end up empty when the thumbnail fails, so that a reader
// holding it open can't take the earlier picture for the new one.
// BadModelsWriteNothingAndDoNotCrash covers the other case, where no output exists and none may
// appear.
TEST(TemplateCommand, FailedThumbnailLeavesTheGivenFileEmpty)
{
    QTemporaryDir dir;
    QByteArray hugeSpan = kModel;
    hugeSpan.replace("\"L\": \"1500\"", "\"L\": \"1e300\"");
    // Refused by lumavek-calc itself, and by the drawing's helper.
    const QByteArray models[] = {"{", hugeSpan};
    for (const QByteArray& bytes : models) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        const QString model = Write(dir, QStringLiteral("bad.lumavek"), bytes);
        // Written anew in each round, as the round before has emptied it.
        const QString out = Write(dir, QStringLiteral("old.png"), QByteArray("an earlier picture"));
        const int fd = open(QFile::encodeName(out).constData(), O_RDWR);
        ASSERT_GE(fd, 0);
        const Result r = Calc({QStringLiteral("--thumbnail"), QStringLiteral("128"), model, out});
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        // The descriptor shows the file opened before the run, and the size below is that of
        // whatever has the name now; both have to be empty.
        EXPECT_EQ(ReadThroughDescriptor(fd), QByteArray());
        close(fd);
        EXPECT_EQ(QFileInfo(out).size(), 0);
    }
}

// The PDF in the compact arrangement unless asked, the ruler strip beside it.
TEST(TemplateCommand, LayoutAndRuler)
{
    QTemporaryDir dir;
    const QByteArray trainer = R"({"format": "lumavek-model", "version": 1, "layout": "classic", "name": "Cvičný", "note": "",
 "fields": {"L": "1600", "B1": "260", "B2": "200", "Xn": "30", "Lvop": "560", "B1vop": "150", "B2vop": "110",
            "Xnv": "20", "Lkv": "800", "R": "10"}})";
    const QString model = Write(dir, QStringLiteral("trainer.lumavek"), trainer);
    // Makes the template with the extra options and returns its number of pages as pdfinfo reports
    // it, or -1 when there is no such line. The previous PDF is removed first, so a run that
    // writes nothing can't be credited with the pages of an earlier one.
    const auto pages = [&](const QStringList& extra) {
        const QString out = dir.filePath(QStringLiteral("t.pdf"));
        QFile::remove(out);
        QStringList args{QStringLiteral("--template"), out};
        args << extra << model;
        const Result r = Calc(args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {out});
        info.waitForFinished();
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        const auto at = text.indexOf(QStringLiteral("Pages:"));
        // Skips the six characters of "Pages:", trims, and keeps the first line: from "Pages:
        // 12" followed by further lines it gets "12" and so 12.
        return at < 0 ? -1 : text.mid(at + 6).trimmed().section(QLatin1Char('\n'), 0, 0).toInt();
    };
    const int byDefault = pages({});
    const int compact = pages({QStringLiteral("--layout"), QStringLiteral("compact")});
    const int asBuilt = pages({QStringLiteral("--layout"), QStringLiteral("true")});
    EXPECT_EQ(byDefault, compact);
    EXPECT_LE(compact, 16);
    // If pdfinfo gave nothing, all three counts would be -1 and the two checks above would hold;
    // this strict comparison then fails.
    EXPECT_GT(asBuilt, compact);
    // An unknown arrangement is an error of the command line, hence 2 although the model is good.
    EXPECT_EQ(Calc({QStringLiteral("--template"), dir.filePath(QStringLiteral("u.pdf")), QStringLiteral("--layout"),
                    QStringLiteral("side"), model})
                  .exitCode,
              2);

    const QString ruler = dir.filePath(QStringLiteral("ruler.pdf"));
    // The locale is fixed because the title looked for below is the Czech one.
    ASSERT_EQ(Calc({QStringLiteral("--ruler"), ruler, model}, "cs_CZ.UTF-8").exitCode, 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {ruler, QStringLiteral("-")});
    text.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Pravítko těžiště – Cvičný")));
    // The ruler strip is refused as SVG, a suffix that --template accepts.
    EXPECT_EQ(Calc({QStringLiteral("--ruler"), dir.filePath(QStringLiteral("r.svg")), model}).exitCode, 2);
}


// A cranked flying wing's template and thumbnail draw its panels: not the
// picture of the one trapezoid of its outline.
TEST(TemplateCommand, SurfacesOfSeveralPanels)
{
    QTemporaryDir dir;
    const QByteArray outline = R"({"format": "lumavek-model", "version": 1, "layout": "flying-wing", "name": "Crank",
 "note": "", "fields": {"L": "1500", "B1": "300", "B2": "130", "X": "330", "R": "5"}})";
    QByteArray cranked = outline;
    cranked.replace("\"version\": 1", "\"version\": 2");
    // The text replaced includes the brace that closes "fields", so "surfaces" is inserted after
    // that object, as its sibling. The panels keep the outline: spans 250 + 500 = 750, half of
    // 1500; offsets 80 + 250 = 330, the X above; and the last tip 130, the same as B2. Only the
    // break differs: a straight edge would give a chord of about 243 at 250 from the root, where
    // the panels have 270.
    cranked.replace("\"R\": \"5\"}", "\"R\": \"5\"}, \"surfaces\": {\"wing\": {\"root\": \"300\", \"panels\": "
                    "[{\"span\": \"250\", \"tip\": \"270\", \"offset\": \"80\"}, {\"span\": \"500\", \"tip\": \"130\", "
                    "\"offset\": \"250\"}]}}");
    const QString one = Write(dir, QStringLiteral("one.lumavek"), outline);
    const QString two = Write(dir, QStringLiteral("two.lumavek"), cranked);
    for (const QString& kind : {QStringLiteral("template"), QStringLiteral("thumbnail")}) {
        SCOPED_TRACE(kind.toStdString());
        QImage pictures[2];
        int i = 0;
        for (const QString& model : {one, two}) {
            const QString out = dir.filePath(kind + QString::number(i) + QStringLiteral(".png"));
            const Result r = kind == QLatin1String("template")
                                 ? Calc({QStringLiteral("--template"), out, QStringLiteral("--dpi"), QStringLiteral("40"), model})
                                 : Calc({QStringLiteral("--thumbnail"), QStringLiteral("128"), model, out});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            pictures[i++] = QImage(out);
        }
        // A picture that failed to load is null and would differ from a loaded one, so the
        // comparison below would pass without showing anything about the panels.
        ASSERT_FALSE(pictures[1].isNull());
        EXPECT_NE(pictures[0], pictures[1]);
    }
}

// A model that must be refused, with a label that SCOPED_TRACE prints when one of its checks
// fails.
struct BadModel {
    const char* name;
    QByteArray bytes;
};

TEST(TemplateCommand, BadModelsWriteNothingAndDoNotCrash)
{
    QTemporaryDir dir;
    QByteArray zeroSpan = kModel;
    zeroSpan.replace("\"L\": \"1500\"", "\"L\": \"0\"");
    QByteArray hugeSpan = kModel;
    // Still well-formed JSON with a number in it, so this case gets past the parsing that stops
    // the first one.
    hugeSpan.replace("\"L\": \"1500\"", "\"L\": \"1e300\"");
    const BadModel models[] = {
        {"not JSON", "{"},
        {"wrong format", R"({"format": "x", "version": 1})"},
        {"unknown layout", R"({"format": "lumavek-model", "version": 1, "layout": "tri", "fields": {}})"},
        {"calculation fails", zeroSpan},
        {"too large to draw", hugeSpan},
        {"empty file", ""},
    };
    for (const BadModel& m : models) {
        SCOPED_TRACE(m.name);
        const QString model = Write(dir, QStringLiteral("bad.lumavek"), m.bytes);
        // Each model goes through both commands, since either has to refuse it by itself.
        for (const QStringList& args :
             {QStringList{QStringLiteral("--template"), dir.filePath(QStringLiteral("o.pdf")), model},
              QStringList{QStringLiteral("--thumbnail"), QStringLiteral("128"), model, dir.filePath(QStringLiteral("o.png"))}}) {
            const Result r = Calc(args);
            EXPECT_FALSE(r.crashed);
            EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
            // The message has to name the model's file, so the user can see which one was refused.
            EXPECT_TRUE(r.err.contains(QStringLiteral("bad.lumavek"))) << r.err.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o.pdf"))));
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o.png"))));
        }
    }
    // A model file that doesn't exist counts as a bad model, with exit code 1, and not as a usage
    // error.
    EXPECT_EQ(Calc({QStringLiteral("--thumbnail"), QStringLiteral("128"), dir.filePath(QStringLiteral("missing.lumavek")),
                    dir.filePath(QStringLiteral("o.png"))})
                  .exitCode,
              1);
}

// The sheets, the ruler strip and the drawing's helper speak the locale's
// language as lumavek-calc does: Czech in a Czech locale, English in any
// other.
QString PdfText(const QString& pdf)
{
    QProcess p;
    // The "-" makes pdftotext write to its standard output. If it can't be run the result is an
    // empty string, which the caller has to rule out before checking that something is absent from
    // the text.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool HasCzechLetter(const QString& text)
{
    // Holds the accented letters in both cases and the low opening quotation mark. The dash is
    // left out on purpose of the check: the English title "CG ruler – Trainer (Canard)" contains
    // one and has to pass.
    static const QString letters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return letters.contains(c); });
}

TEST(TemplateCommand, SheetsInTheLocalesLanguage)
{
    QTemporaryDir dir;
    QByteArray trainer = kModel;
    // The model's own name is the word the Czech title uses for the canard layout. With another
    // name, "Trainer (Kachna)" shows that the word in brackets comes from the layout and not from
    // the file.
    trainer.replace("\"name\": \"Kachna\"", "\"name\": \"Trainer\"");
    const QString model = Write(dir, QStringLiteral("m.lumavek"), trainer);
    // The helper is expected in the same directory as lumavek-calc.
    const QString helper = QFileInfo(QStringLiteral(LUMAVEK_CALC_PROGRAM)).dir().filePath(QStringLiteral("lumavek-template"));
    for (const char* locale : {"C", "en_US.UTF-8", "en_GB.UTF-8", "cs_CZ.UTF-8"}) {
        SCOPED_TRACE(locale);
        const bool czech = QByteArray(locale).startsWith("cs");
        const QString sheets = dir.filePath(QStringLiteral("sheets.pdf")), ruler = dir.filePath(QStringLiteral("ruler.pdf"));
        ASSERT_EQ(Calc({QStringLiteral("--template"), sheets, model}, locale).exitCode, 0);
        ASSERT_EQ(Calc({QStringLiteral("--ruler"), ruler, model}, locale).exitCode, 0);
        const QString text = PdfText(sheets) + PdfText(ruler);
        // Without text, the check for Czech letters below would pass on nothing.
        ASSERT_FALSE(text.isEmpty());
        if (czech) {
            EXPECT_TRUE(text.contains(QStringLiteral("Co znamenají čáry a barvy:")));
            EXPECT_TRUE(text.contains(QStringLiteral("Pravítko těžiště – Trainer (Kachna)")));
        } else {
            EXPECT_FALSE(HasCzechLetter(text)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("What the lines and colours mean:")));
            EXPECT_TRUE(text.contains(QStringLiteral("CG ruler – Trainer (Canard)")));
            EXPECT_TRUE(text.contains(QStringLiteral("Print at actual size (100 %)")));
        }
        // The helper's own message: the model's reader's words.
        QProcess p;
        // The same environment as Calc sets up, repeated here because Calc can only start
        // lumavek-calc.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_MESSAGES", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        p.setProcessEnvironment(env);
        // Started directly with a model that doesn't exist, so that the message read is the
        // helper's and not one from lumavek-calc.
        p.start(helper, {QStringLiteral("--template"), dir.filePath(QStringLiteral("o.svg")),
                         dir.filePath(QStringLiteral("missing.lumavek"))});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(said.startsWith(czech ? QStringLiteral("Model „") : QStringLiteral("Cannot open the model ")))
            << said.toStdString();
    }
}

// Each case has one mistake: no operands, an unknown suffix, an unknown paper, a resolution of
// zero, two models, a size that is no number, a size too small, and no output for the thumbnail.
// The model is valid, so the exit code 2 can come only from the command line.
TEST(TemplateCommand, UsageErrors)
{
    QTemporaryDir dir;
    const QString model = Write(dir, QStringLiteral("m.lumavek"), kModel);
    const QStringList cases[] = {
        {QStringLiteral("--template")},
        {QStringLiteral("--template"), dir.filePath(QStringLiteral("o.doc")), model},
        {QStringLiteral("--template"), dir.filePath(QStringLiteral("o.pdf")), QStringLiteral("--paper"), QStringLiteral("A5"), model},
        {QStringLiteral("--template"), dir.filePath(QStringLiteral("o.png")), QStringLiteral("--dpi"), QStringLiteral("0"), model},
        {QStringLiteral("--template"), dir.filePath(QStringLiteral("o.pdf")), model, model},
        {QStringLiteral("--thumbnail"), QStringLiteral("big"), model, dir.filePath(QStringLiteral("o.png"))},
        {QStringLiteral("--thumbnail"), QStringLiteral("4"), model, dir.filePath(QStringLiteral("o.png"))},
        {QStringLiteral("--thumbnail"), QStringLiteral("128"), model},
    };
    for (const QStringList& args : cases) {
        EXPECT_EQ(Calc(args).exitCode, 2) << args.join(' ').toStdString();
    }
    // Checked once after all the cases: none of the refused commands may have left an output
    // behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o.png"))));
}

// Reads the dynamic section of the program, whose NEEDED entries name the libraries it is linked
// to directly; libraries that those load in turn are not listed.
TEST(TemplateCommand, LumavekCalcLinksNoGuiLibrary)
{
    QProcess p;
    p.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(LUMAVEK_CALC_PROGRAM)});
    ASSERT_TRUE(p.waitForFinished());
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Guards the two checks below, which would also pass on empty output or on a file without
    // dynamic dependencies.
    ASSERT_TRUE(out.contains(QStringLiteral("NEEDED")));
    EXPECT_FALSE(out.contains(QStringLiteral("Qt6Gui")));
    EXPECT_FALSE(out.contains(QStringLiteral("Qt6Widgets")));
}

}  // namespace
