/*
 * Shows the flying wing's help in a small fixed window with a scrolling, read-only text and an OK
 * button. HelpLines builds the text from translated lines and from the limits used by the
 * calculation, so the help follows both the language and those constants. The constructor hands
 * the texts to SetText, partly as a function that builds them afresh; on a language change
 * changeEvent calls RetranslateTexts, which has them applied again. The button and Esc both end in
 * Button1Click.
 */
#include "ui/form_winf.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "calc/lumavek_calc.h"
#include "calc/reading_check.h"
#include "ui/platform.h"
#include "common/language.h"
#include "common/text_fit.h"
#include "forms/window_texts.h"

namespace lumavek::ui {

// Paragraphs start seven blanks in, their further lines five; the heading
// nine and the closing wish eight.
QStringList TFormWinf::HelpLines()
{
    // Each entry is one line on the screen, so a translation has to keep to the line's width and
    // its leading blanks. The list is built anew at each call, because tr() answers in the
    // language installed at that moment. Numbers are put in after the translation, so a translated
    // line must keep its %1 and %2; arg() fills the lowest number first. Fractions are multiplied
    // by 100 for the text: 0.25 would read as 25 %.
    return {
        "",
        tr("         Několik rad pro práci."),
        "",
        tr("       Základní postup je stejný jako u ostatních typů"),
        tr("     modelů: zadejte vstupní údaje a spusťte výpočet"),
        tr("     tlačítkem \"Výpočet1\". Zobrazí-li se hned výsledek, je"),
        tr("     vše v pořádku: samokřídlo nemá výrazné odchylky tvaru"),
        tr("     a těžiště se vůči neutrálnímu bodu znatelně neposouvá."),
        "",
        tr("       Objeví-li se po výpočtu v pravé části okna graf,"),
        tr("     je třeba z něj odečíst posun aerodynamického středu"),
        tr("     křídla, který způsobuje jeho štíhlost, zúžení a šíp."),
        tr("       Štíhlost a úhel šípu vypočtené ze zadaných hodnot"),
        tr("     najdete v informačních polích vpravo dole pod"),
        tr("     grafem; ukázaný graf patří k vypočtenému zúžení."),
        "",
        tr("       Na vodorovné ose grafu nastavte svislou čáru"),
        tr("     odměřovacího kříže na úhel šípu křídla. Vodorovnou"),
        tr("     čáru nastavte do průsečíku svislé čáry s křivkou"),
        tr("     vypočtené štíhlosti, případně mezi dvě křivky,"),
        tr("     leží-li štíhlost mezi nimi."),
        tr("       Svislá osa pak udává hledaný posun aerodynamického"),
        tr("     středu, který se ukazuje i v nejnižším info poli."),
        tr("     Když jej najdete, klikněte na tomto místě: kříž se"),
        tr("     zastaví a můžete pokračovat tlačítkem \"Výpočet2\"."),
        "",
        tr("       Tento postup byl jedinou cestou, jak vzít v úvahu"),
        tr("     alespoň základní vliv štíhlosti, šípu a zúžení"),
        tr("     křídla na polohu těžiště."),
        tr("       Vlivem nutných zjednodušení není vypočtená poloha"),
        tr("     těžiště jediná správná, je však vodítkem, kde má být"),
        tr("     samokřídlo vyváženo pro první let; skutečnou polohu"),
        tr("     zjistíte při zalétávání."),
        "",
        tr("        Hodně úspěchů při stavbě a létání!"),
        tr("                                                      autor programu"),
        "",
        "",
        tr("         Co je v programu nového."),
        "",
        tr("       V grafu je značka ◆ vašeho křídla a u ní popisek"),
        tr("     „◆ vaše křídlo: x/bSAT = …“. Udává přesnou hodnotu"),
        tr("     pro právě toto křídlo, spočtenou metodou vírové"),
        tr("     mřížky."),
        tr("       Kliknutím na popisek nebo klávesou M převezmete"),
        tr("     hodnotu značky: kříž se na značce zastaví"),
        tr("     a „Výpočet 2“ použije její přesnou hodnotu."),
        "",
        tr("       Graf lze odečítat i klávesnicí: šipky posouvají"),
        tr("     kříž o bod, se Shiftem o deset bodů; kříž začíná"),
        tr("     na značce. Mezerník nebo Enter jej zastaví."),
        tr("       Kliknutí do grafu nebo mezerník kříž zastaví,"),
        tr("     druhé jej opět uvolní. Zastavený kříž má kolem"),
        tr("     středu čtvereček a odečtená hodnota je tučně."),
        tr("       „Výpočet 2“ počítá jen se zastavenou hodnotou;"),
        tr("     mimo plochu grafu se nic neodečítá."),
        "",
        // The numbers of the chart choice, as the calculation has them.
        tr("       Při štíhlosti %1 a více se graf neukáže:").arg(kChartlessAspectRatio),
        tr("     aerodynamický střed se bere ve %1 % hloubky SAT").arg(kFinalAcFraction * 100),
        tr("     a výsledek se ukáže hned."),
        tr("       Leží-li štíhlost křídla mezi křivkami grafu"),
        tr("     nebo nad nejvyšší z nich, ukazuje značka, kde"),
        tr("     vaše křídlo v grafu leží."),
        tr("       Změna kteréhokoli zadaného údaje odečítání"),
        tr("     ukončí a vymaže výsledky; spusťte znovu"),
        tr("     „Výpočet 1“."),
        "",
        // The limit of the question, as the calculation has it.
        tr("       Liší-li se zastavená hodnota od hodnoty značky"),
        tr("     vašeho křídla o více než %1 (%2 % hloubky SAT),")
            // The help writes the Czech comma, the English point.
            .arg(QString::number(double(kReadingTolerance))
                     .replace(QLatin1Char('.'), WindowFormat().Lang == Language::Czech ? QLatin1Char(',') : QLatin1Char('.')))
            .arg(double(kReadingTolerance) * 100),
        tr("     zeptá se „Výpočet 2“ dříve, než cokoli zapíše:"),
        tr("     „Použít hodnotu vašeho křídla“ (výchozí tlačítko)"),
        tr("     převezme hodnotu značky, „Použít odečtenou"),
        tr("     hodnotu“ počítá s odečtením a „Zrušit“ nezmění nic."),
        tr("       Leží-li těžiště z odečtené hodnoty v neutrálním"),
        tr("     bodě vašeho křídla nebo za ním, model by byl"),
        tr("     nestabilní. Takový výsledek nese až do dalšího"),
        tr("     výpočtu červené upozornění „Pozor: …“ ve stavovém"),
        tr("     řádku okna; stojí i v podrobnostech, na výkresu"),
        tr("     a na každém listu šablony."),
        "",
        "",
    };
}

int TFormWinf::DescribedLineCount() { return 38; }

TFormWinf::TFormWinf(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormWinf"));
    SetText(this, TextRole::WindowTitle, TR_TEXT("Lumavek 1.0  \"Jak na to?\""));
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
    // The positions below are fixed for this size: the text spans 1 to 354 of 355 pixels and ends
    // at 249, and the button stands 7 pixels under it. The size cannot be changed by the user, so
    // no layout is needed.
    setFixedSize(355, 290);
    move(368, 210);
    setSizeGripEnabled(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 0, 353, 249);
    Memo1->setReadOnly(true);
    // The text takes the focus, so that the arrows and Page Up/Down scroll
    // it; read-only, it shows no cursor to move.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    SetText(Memo1, TextRole::AccessibleName, TR_TEXT("Nápověda k práci s grafem"));
    // The vertical bar is always on, so the width left for the text does not change with its
    // length. Without a horizontal bar, a line that is too long is cut off at the edge.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines are laid out with blanks; wrapping them would undo that.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = Memo1->palette();
    // Background and text colour are set together; with only the light background set, a dark
    // system theme could leave light text on it.
    palette.setColor(QPalette::Base, QColor(255, 255, 213));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    Memo1->setPalette(palette);
    // A function is given instead of a finished string, so that applying the texts again calls
    // HelpLines in the new language. It holds the pointer to the text widget, which must therefore
    // exist before this call.
    SetText(Memo1, "text", [memo = Memo1] { memo->setPlainText(HelpLines().join(QLatin1Char('\n'))); });

    // The caption is a plain literal and not handed to SetText, so a language change leaves it as
    // it is.
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(139, 256, 75, 25);
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { Button1Click(); }));
    // Focus given to the window itself is passed on to the text. The call below asks for it before
    // the window is shown; Qt then gives it once the window becomes active.
    setFocusProxy(Memo1);
    Memo1->setFocus(Qt::OtherFocusReason);
    common::FitTextsWhenShown(this);
}

void TFormWinf::Button1Click() { close(); }

void TFormWinf::RetranslateTexts()
{
    // The new texts are set first and reported second, so that whatever reacts to the report finds
    // them in place.
    ApplyTexts(this);
    TextsRetranslated(this);
}

void TFormWinf::changeEvent(QEvent* event)
{
    // The base class sees each change event first. Font and palette changes arrive here too, some
    // while the constructor is still running, so the type is tested before any text is touched.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

void TFormWinf::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the help, and nothing else: the key goes no further.
    if (event->key() == Qt::Key_Escape) {
        // Handling the key here bypasses QDialog, which would answer Esc with reject(); this way
        // Esc takes the same path as the OK button.
        event->accept();
        Button1Click();
        return;
    }
    // The other keys go on to QDialog, which among other things lets Enter press the default
    // button.
    QDialog::keyPressEvent(event);
}

}  // namespace lumavek::ui

#include "moc_form_winf.cpp"
