#include "ui/form_winf.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "calc/lumavek_calc.h"
#include "calc/reading_check.h"
#include "ui/platform.h"

namespace lumavek::ui {

// Paragraphs start seven blanks in, their further lines five; the heading
// nine and the closing wish eight.
QStringList TFormWinf::HelpLines()
{
    return {
        "",
        "         Několik rad pro práci.",
        "",
        "       Základní postup je stejný jako u ostatních typů",
        "     modelů: zadejte vstupní údaje a spusťte výpočet",
        "     tlačítkem \"Výpočet1\". Zobrazí-li se hned výsledek, je",
        "     vše v pořádku: samokřídlo nemá výrazné odchylky tvaru",
        "     a těžiště se vůči neutrálnímu bodu znatelně neposouvá.",
        "",
        "       Objeví-li se po výpočtu v pravé části okna graf,",
        "     je třeba z něj odečíst posun aerodynamického středu",
        "     křídla, který způsobuje jeho štíhlost, zúžení a šíp.",
        "       Štíhlost a úhel šípu vypočtené ze zadaných hodnot",
        "     najdete v informačních polích vpravo dole pod",
        "     grafem; ukázaný graf patří k vypočtenému zúžení.",
        "",
        "       Na vodorovné ose grafu nastavte svislou čáru",
        "     odměřovacího kříže na úhel šípu křídla. Vodorovnou",
        "     čáru nastavte do průsečíku svislé čáry s křivkou",
        "     vypočtené štíhlosti, případně mezi dvě křivky,",
        "     leží-li štíhlost mezi nimi.",
        "       Svislá osa pak udává hledaný posun aerodynamického",
        "     středu, který se ukazuje i v nejnižším info poli.",
        "     Když jej najdete, klikněte na tomto místě: kříž se",
        "     zastaví a můžete pokračovat tlačítkem \"Výpočet2\".",
        "",
        "       Tento postup byl jedinou cestou, jak vzít v úvahu",
        "     alespoň základní vliv štíhlosti, šípu a zúžení",
        "     křídla na polohu těžiště.",
        "       Vlivem nutných zjednodušení není vypočtená poloha",
        "     těžiště jediná správná, je však vodítkem, kde má být",
        "     samokřídlo vyváženo pro první let; skutečnou polohu",
        "     zjistíte při zalétávání.",
        "",
        "        Hodně úspěchů při stavbě a létání!",
        "                                                      autor programu",
        "",
        "",
        "         Co je v programu nového.",
        "",
        "       V grafu je značka ◆ vašeho křídla a u ní popisek",
        "     „◆ vaše křídlo: x/bSAT = …“. Udává přesnou hodnotu",
        "     pro právě toto křídlo, spočtenou metodou vírové",
        "     mřížky.",
        "       Kliknutím na popisek nebo klávesou M převezmete",
        "     hodnotu značky: kříž se na značce zastaví",
        "     a „Výpočet 2“ použije její přesnou hodnotu.",
        "",
        "       Graf lze odečítat i klávesnicí: šipky posouvají",
        "     kříž o bod, se Shiftem o deset bodů; kříž začíná",
        "     na značce. Mezerník nebo Enter jej zastaví.",
        "       Kliknutí do grafu nebo mezerník kříž zastaví,",
        "     druhé jej opět uvolní. Zastavený kříž má kolem",
        "     středu čtvereček a odečtená hodnota je tučně.",
        "       „Výpočet 2“ počítá jen se zastavenou hodnotou;",
        "     mimo plochu grafu se nic neodečítá.",
        "",
        // The numbers of the chart choice, as the calculation has them.
        QStringLiteral("       Při štíhlosti %1 a více se graf neukáže:").arg(kChartlessAspectRatio),
        QStringLiteral("     aerodynamický střed se bere ve %1 % hloubky SAT").arg(kFinalAcFraction * 100),
        "     a výsledek se ukáže hned.",
        "       Leží-li štíhlost křídla mezi křivkami grafu",
        "     nebo nad nejvyšší z nich, ukazuje značka, kde",
        "     vaše křídlo v grafu leží.",
        "       Změna kteréhokoli zadaného údaje odečítání",
        "     ukončí a vymaže výsledky; spusťte znovu",
        "     „Výpočet 1“.",
        "",
        // The limit of the question, as the calculation has it.
        QStringLiteral("       Liší-li se zastavená hodnota od hodnoty značky"),
        QStringLiteral("     vašeho křídla o více než %1 (%2 % hloubky SAT),")
            .arg(QString::number(double(kReadingTolerance)).replace(QLatin1Char('.'), QLatin1Char(',')))
            .arg(double(kReadingTolerance) * 100),
        "     zeptá se „Výpočet 2“ dříve, než cokoli zapíše:",
        "     „Použít hodnotu vašeho křídla“ (výchozí tlačítko)",
        "     převezme hodnotu značky, „Použít odečtenou",
        "     hodnotu“ počítá s odečtením a „Zrušit“ nezmění nic.",
        "       Leží-li těžiště z odečtené hodnoty v neutrálním",
        "     bodě vašeho křídla nebo za ním, model by byl",
        "     nestabilní. Takový výsledek nese až do dalšího",
        "     výpočtu červené upozornění „Pozor: …“ ve stavovém",
        "     řádku okna; stojí i v podrobnostech, na výkresu",
        "     a na každém listu šablony.",
        "",
        "",
    };
}

int TFormWinf::DescribedLineCount() { return 38; }

TFormWinf::TFormWinf(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormWinf"));
    setWindowTitle(QStringLiteral("Lumavek 1.0  \"Jak na to?\""));
    setWindowIcon(WindowIcon());
    setFont(UiFont(8));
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
    Memo1->setAccessibleName(QStringLiteral("Nápověda k práci s grafem"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines are laid out with blanks; wrapping them would undo that.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 213));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    Memo1->setPalette(palette);
    Memo1->setPlainText(HelpLines().join(QLatin1Char('\n')));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(139, 256, 75, 25);
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { Button1Click(); }));
    setFocusProxy(Memo1);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TFormWinf::Button1Click() { close(); }

void TFormWinf::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the help, and nothing else: the key goes no further.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Button1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace lumavek::ui

#include "moc_form_winf.cpp"
