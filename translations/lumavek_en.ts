<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>common::ProgramFolder</name>
    <message>
        <source>Složku programu nelze zjistit: systém neuvádí, odkud byl program spuštěn (/proc/self/exe nelze přečíst).</source>
        <translation>The program&apos;s folder cannot be found: the system does not say where the program was started from (/proc/self/exe cannot be read).</translation>
    </message>
    <message>
        <source>Složku programu „%1“ nelze použít: její název není zapsán v kódování názvů souborů tohoto systému (%2), a program by v ní nenašel své soubory. Přejmenujte složku nebo program přesuňte jinam.</source>
        <translation>The program&apos;s folder “%1” cannot be used: its name is not written in this system&apos;s file name encoding (%2), and the program would not find its files there. Rename the folder or move the program elsewhere.</translation>
    </message>
</context>
<context>
    <name>forms::DescribedWindow</name>
    <message>
        <source>Náčrt modelu s vyznačeným rozměrem: %1</source>
        <translation>Sketch of the model with the dimension marked: %1</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::CalculatorWindow</name>
    <message>
        <source>Zadejte rozměry modelu v milimetrech a těžištní rezervu v procentech hloubky střední aerodynamické tětivy (bSAT) a stiskněte „Výpočet“.

Po klepnutí do pole se vpravo ukáže náčrt s vyznačeným rozměrem. Úkos náběžné hrany je záporný, leží-li konec náběžné hrany před kořenem.

Zadané hodnoty uložíte příkazem Soubor ▸ Uložit; model pak otevřete znovu příkazem Soubor ▸ Otevřít model….</source>
        <translation>Enter the model&apos;s dimensions in millimetres and the static margin in per cent of the mean aerodynamic chord (MAC), then press “Calculate”.

Clicking a field shows a sketch on the right with that dimension marked. The sweep of the leading edge is negative when the tip of the leading edge lies ahead of the root.

File ▸ Save keeps the values entered; File ▸ Open model… opens the model again.</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nový model</source>
        <translation>&amp;New model</translation>
    </message>
    <message>
        <source>&amp;Otevřít model…</source>
        <translation>&amp;Open model…</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit &amp;jako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Jak na to?</source>
        <translation>&amp;How to use it</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Jak na to?</source>
        <translation>How to use it</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::DrawingWindow</name>
    <message>
        <source>&amp;Výkres a šablona…</source>
        <translation>&amp;Drawing and template…</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::ModelFiles</name>
    <message>
        <source>&amp;Nedávné modely</source>
        <translation>&amp;Recent models</translation>
    </message>
    <message>
        <source>(žádné)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::TBalanceWindow</name>
    <message>
        <source>&amp;Kontrola vyvážení…</source>
        <translation>&amp;Balance check…</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::TForm1</name>
    <message>
        <source>Vyber požadovaný typ modelu </source>
        <translation>Choose the type of model </translation>
    </message>
    <message>
        <source>Otevře výpočet těžiště modelu typu kachna.</source>
        <translation>Opens the CG calculation of a canard.</translation>
    </message>
    <message>
        <source>Otevře výpočet těžiště dvouplošníku.</source>
        <translation>Opens the CG calculation of a biplane.</translation>
    </message>
    <message>
        <source>Otevře výpočet těžiště samokřídla.</source>
        <translation>Opens the CG calculation of a flying wing.</translation>
    </message>
    <message>
        <source>Otevře výpočet těžiště modelu klasické konstrukce.</source>
        <translation>Opens the CG calculation of a conventional model.</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ukončí program.</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Otevřít model…</source>
        <translation>&amp;Open model…</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::TFormKlas</name>
    <message>
        <source>Lumavek 1.0 &quot;Klasická konstrukce&quot;</source>
        <translation>Lumavek 1.0 &quot;Conventional layout&quot;</translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Rozpětí křídla</source>
        <translation>Wing span</translation>
    </message>
    <message>
        <source>Hloubka křídla u kořene</source>
        <translation>Wing root chord</translation>
    </message>
    <message>
        <source>Hloubka křídla na konci</source>
        <translation>Wing tip chord</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany</source>
        <translation>Leading edge sweep</translation>
    </message>
    <message>
        <source>Rozpětí VOP</source>
        <translation>Tailplane span</translation>
    </message>
    <message>
        <source>Hloubka VOP u kořene</source>
        <translation>Tailplane root chord</translation>
    </message>
    <message>
        <source>Hloubka VOP na konci</source>
        <translation>Tailplane tip chord</translation>
    </message>
    <message>
        <source>Vzdálenost křídlo-VOP</source>
        <translation>Wing–tailplane dist.</translation>
    </message>
    <message>
        <source>Těžištní rezerva</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Lumavek leží na těžnici v</source>
        <translation>The CG lies at</translation>
    </message>
    <message>
        <source>což je:</source>
        <translation>that is:</translation>
    </message>
    <message>
        <source>hloubky křídla</source>
        <translation>of root chord</translation>
    </message>
    <message>
        <source>od náběžné hrany křídla.</source>
        <translation>from the leading edge.</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rozpětí křídla, mm</source>
        <translation>Wing span, mm</translation>
    </message>
    <message>
        <source>Hloubka křídla u kořene, mm</source>
        <translation>Wing root chord, mm</translation>
    </message>
    <message>
        <source>Hloubka křídla na konci, mm</source>
        <translation>Wing tip chord, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany křídla, mm</source>
        <translation>Sweep of the wing&apos;s leading edge, mm</translation>
    </message>
    <message>
        <source>Záporný, leží-li konec náběžné hrany před kořenem.</source>
        <translation>Negative when the tip of the leading edge lies ahead of the root.</translation>
    </message>
    <message>
        <source>Rozpětí VOP, mm</source>
        <translation>Tailplane span, mm</translation>
    </message>
    <message>
        <source>Hloubka VOP u kořene, mm</source>
        <translation>Tailplane root chord, mm</translation>
    </message>
    <message>
        <source>Hloubka VOP na konci, mm</source>
        <translation>Tailplane tip chord, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany VOP, mm</source>
        <translation>Sweep of the tailplane&apos;s leading edge, mm</translation>
    </message>
    <message>
        <source>Vzdálenost křídlo-VOP, mm</source>
        <translation>Wing–tailplane distance, mm</translation>
    </message>
    <message>
        <source>Od náběžné hrany kořene křídla k náběžné hraně kořene VOP.</source>
        <translation>From the leading edge of the wing&apos;s root to the leading edge of the tailplane&apos;s root.</translation>
    </message>
    <message>
        <source>Těžištní rezerva, % bSAT</source>
        <translation>Static margin, % MAC</translation>
    </message>
    <message>
        <source>Poloha těžiště od náběžné hrany křídla, mm</source>
        <translation>CG position from the wing&apos;s leading edge, mm</translation>
    </message>
    <message>
        <source>Poloha těžiště v % hloubky křídla</source>
        <translation>CG position in % of the wing&apos;s root chord</translation>
    </message>
    <message>
        <source>Spočítá polohu těžiště.</source>
        <translation>Works out the CG position.</translation>
    </message>
    <message>
        <source>Vymaže všechna pole.</source>
        <translation>Empties every field.</translation>
    </message>
    <message>
        <source>Zavře okno.</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>Náčrt modelu</source>
        <translation>Sketch of the model</translation>
    </message>
    <message>
        <source>Náčrt pravé poloviny modelu klasické konstrukce při pohledu shora.</source>
        <translation>Sketch of the right half of a conventional model seen from above.</translation>
    </message>
    <message>
        <source>Náčrt modelu s vypočtenou polohou těžiště.</source>
        <translation>Sketch of the model with the CG position worked out.</translation>
    </message>
</context>
</TS>
