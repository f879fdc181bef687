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
    <name>common::WindowTexts</name>
    <message>
        <source>cs</source>
        <comment>code of the language the windows speak</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>forms::DescribedWindow</name>
    <message>
        <source>Náčrt modelu s vyznačeným rozměrem: %1</source>
        <translation>Sketch of the model with the dimension marked: %1</translation>
    </message>
    <message>
        <source>%bSAT</source>
        <translation>% MAC</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::BalanceWindow</name>
    <message>
        <source>změřená poloha těžiště</source>
        <translation>measured CG position</translation>
    </message>
    <message>
        <source>dvě podpěry</source>
        <translation>two supports</translation>
    </message>
    <message>
        <source>podepřen v cílovém těžišti</source>
        <translation>supported at the target CG</translation>
    </message>
    <message>
        <source>těžiště %1 mm</source>
        <translation>CG %1 mm</translation>
    </message>
    <message>
        <source>zátěž %1 g v místě %2 mm</source>
        <translation>ballast %1 g at %2 mm</translation>
    </message>
    <message>
        <source>Kontrola vyvážení</source>
        <translation>Balance check</translation>
    </message>
    <message>
        <source>Model musí stát vodorovně a být kompletní: akumulátor, kabina, zátěž a vše ostatní na svém místě a upevněné.</source>
        <translation>The model must stand level and be complete: battery, canopy, ballast and everything else in its place and fixed.</translation>
    </message>
    <message>
        <source>Způsob</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Změřená poloha těžiště</source>
        <translation>Measured CG position</translation>
    </message>
    <message>
        <source>Dvě podpěry (váhy)</source>
        <translation>Two supports (scales)</translation>
    </message>
    <message>
        <source>Podepřený v cílovém těžišti, váha pod ocasem</source>
        <translation>Supported at the target CG, scale under the tail</translation>
    </message>
    <message>
        <source>mm za náběžnou hranou kořene</source>
        <translation>mm behind the root’s leading edge</translation>
    </message>
    <message>
        <source>Model se vyvažuje v</source>
        <translation>The model balances at</translation>
    </message>
    <message>
        <source>Hmotnost modelu</source>
        <translation>Model’s mass</translation>
    </message>
    <message>
        <source>Hmotnost modelu (nepovinné)</source>
        <translation>Model’s mass (optional)</translation>
    </message>
    <message>
        <source>Přední podpěra, poloha</source>
        <translation>Front support, position</translation>
    </message>
    <message>
        <source>Přední podpěra, údaj váhy</source>
        <translation>Front support, scale reading</translation>
    </message>
    <message>
        <source>Zadní podpěra, poloha</source>
        <translation>Rear support, position</translation>
    </message>
    <message>
        <source>Zadní podpěra, údaj váhy</source>
        <translation>Rear support, scale reading</translation>
    </message>
    <message>
        <source>Přední podpěra v</source>
        <translation>Front support at</translation>
    </message>
    <message>
        <source>Údaj váhy pod ní</source>
        <translation>Scale reading under it</translation>
    </message>
    <message>
        <source>Zadní podpěra v</source>
        <translation>Rear support at</translation>
    </message>
    <message>
        <source>Přesnost a náprava</source>
        <translation>Accuracy and remedy</translation>
    </message>
    <message>
        <source>Krok váhy</source>
        <translation>Scale step</translation>
    </message>
    <message>
        <source>Krok měření polohy</source>
        <translation>Position measuring step</translation>
    </message>
    <message>
        <source>Hmotnost akumulátoru</source>
        <translation>Battery’s mass</translation>
    </message>
    <message>
        <source>Zátěž umístit v</source>
        <translation>Put the ballast at</translation>
    </message>
    <message>
        <source>Místo zátěže v mm za náběžnou hranou kořene křídla; místo před ní (na čumáku) zadejte záporně, například -150. Bez zadaného místa se zátěž na ocas počítá ve 25 % SAT VOP, u samokřídla na odtokové hraně konce křídla.</source>
        <translation>The ballast’s place in mm behind the leading edge of the wing’s root; enter a place ahead of it (in the nose) as negative, for example -150. Without a place, ballast in the tail is worked out at 25 % of the tailplane’s MAC, for a flying wing at the trailing edge of the wing tip.</translation>
    </message>
    <message>
        <source>mm za náběžnou hranou kořene, před ní záporně</source>
        <translation>mm behind the root’s leading edge, negative ahead of it</translation>
    </message>
    <message>
        <source>Dřívější kontroly</source>
        <translation>Earlier checks</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nejdříve spočítejte polohu těžiště tlačítkem „Výpočet“; kontrola se měří proti vypočtenému těžišti.</source>
        <translation>First work out the CG position with “Calculate”; the check is measured against the calculated CG.</translation>
    </message>
    <message>
        <source>Vypočtené těžiště %1 mm za náběžnou hranou kořene křídla, neutrální bod %2 mm, hloubka SAT %3 mm, pásmo těžištní rezervy %4 až %5 %.</source>
        <translation>Calculated CG %1 mm behind the leading edge of the wing’s root, neutral point %2 mm, MAC %3 mm, static margin band %4 to %5 %.</translation>
    </message>
    <message>
        <source>Vyplňte pole „%1“.</source>
        <translation>Fill in the field “%1”.</translation>
    </message>
    <message>
        <source>Text „%1“ v poli „%2“ není číslo.</source>
        <translation>The text “%1” in the field “%2” is not a number.</translation>
    </message>
    <message>
        <source>Se zátěží bude těžiště v cíli.</source>
        <translation>With the ballast the CG will be at the target.</translation>
    </message>
    <message>
        <source>&amp;Kontrola vyvážení…</source>
        <translation>&amp;Balance check…</translation>
    </message>
    <message>
        <source>Odebrat kontrolu…</source>
        <translation>Remove the check…</translation>
    </message>
    <message>
        <source> · kontrolu nelze ukázat: </source>
        <translation> · the check cannot be shown: </translation>
    </message>
    <message>
        <source>Odebrat kontrolu „%1“?</source>
        <translation>Remove the check “%1”?</translation>
    </message>
    <message>
        <source>Kontrola zmizí z modelu; soubor se změní, až model uložíte.</source>
        <translation>The check disappears from the model; the file changes when you save the model.</translation>
    </message>
    <message>
        <source>&amp;Odebrat</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Ponechat</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>Vyhodnotit</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>rezerva %1 %</source>
        <translation>margin %1 %</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::CalculatorWindow</name>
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
    <message>
        <source>Zadejte rozměry modelu v milimetrech a těžištní rezervu v procentech hloubky střední aerodynamické tětivy (bSAT) a stiskněte „Výpočet“.

Po klepnutí do pole se vpravo ukáže náčrt s vyznačeným rozměrem. Úkos náběžné hrany je záporný, leží-li konec náběžné hrany před kořenem.

Plochu složenou z více lichoběžníků (úseků) zadáte příkazem Model ▸ Úseky ploch…; její pole v okně pak ukazují celý obrys plochy a upravují se jen tam.

Zadané hodnoty uložíte příkazem Soubor ▸ Uložit; model pak otevřete znovu příkazem Soubor ▸ Otevřít model….</source>
        <translation>Enter the model’s dimensions in millimetres and the static margin in per cent of the mean aerodynamic chord (MAC), then press “Calculate”.

Clicking a field shows a sketch on the right with that dimension marked. The sweep of the leading edge is negative when the tip of the leading edge lies ahead of the root.

A surface made of several trapezoids (panels) is entered with Model ▸ Surface panels…; its fields in the window then show the surface’s whole outline and are edited there only.

File ▸ Save keeps the values entered; File ▸ Open model… opens the model again.</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::DetailsWindow</name>
    <message>
        <source>Podrobnosti ukazují poslední úspěšný výpočet okna. Nejdříve spočítejte polohu těžiště tlačítkem „Výpočet“.</source>
        <translation>The details show the window’s last successful calculation. First work out the CG position with “Calculate”.</translation>
    </message>
    <message>
        <source>Podrobnosti výpočtu</source>
        <translation>Calculation details</translation>
    </message>
    <message>
        <source>Pásmo těžištní rezervy od</source>
        <translation>Static margin band from</translation>
    </message>
    <message>
        <source>Dolní mez pásma těžištní rezervy</source>
        <translation>Lower limit of the static margin band</translation>
    </message>
    <message>
        <source>Horní mez pásma těžištní rezervy</source>
        <translation>Upper limit of the static margin band</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Podrobnosti…</source>
        <translation>&amp;Details…</translation>
    </message>
    <message>
        <source>Podrobnosti neodpovídají zadaným hodnotám – stiskněte „Výpočet“.</source>
        <translation>The details do not match the values entered – press “Calculate”.</translation>
    </message>
    <message>
        <source>Vypočtené těžiště neodpovídá zadaným hodnotám – stiskněte „Výpočet“.</source>
        <translation>The calculated CG does not match the values entered – press “Calculate”.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::DrawingView</name>
    <message>
        <source>Výkres modelu</source>
        <translation>Drawing of the model</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::DrawingWindow</name>
    <message>
        <source>&amp;Výkres a šablona…</source>
        <translation>&amp;Drawing and template…</translation>
    </message>
    <message>
        <source>Výkres se ukáže po úspěšném výpočtu.</source>
        <translation>The drawing appears after a successful calculation.</translation>
    </message>
    <message>
        <source>Výkres neodpovídá zadaným hodnotám – stiskněte „Výpočet“.</source>
        <translation>The drawing does not match the values entered – press “Calculate”.</translation>
    </message>
    <message>
        <source>Výkres – %1</source>
        <translation>Drawing – %1</translation>
    </message>
    <message>
        <source>&amp;Papír:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Přizpůsobit &amp;oknu</source>
        <translation>Fit to &amp;window</translation>
    </message>
    <message>
        <source>1:1 na &amp;obrazovce</source>
        <translation>1:1 on &amp;screen</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Uložit jako &amp;PDF…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Uložit jako &amp;SVG…</source>
        <translation>Save as &amp;SVG…</translation>
    </message>
    <message>
        <source>Uložit jako P&amp;NG…</source>
        <translation>Save as P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Korekce tiskárny…</source>
        <translation>Printer &amp;correction…</translation>
    </message>
    <message>
        <source>Pravítko těžiště – &amp;uložit jako PDF…</source>
        <translation>CG ruler – sa&amp;ve as PDF…</translation>
    </message>
    <message>
        <source>Pravítko těžiště – t&amp;isk…</source>
        <translation>CG ruler – pr&amp;int…</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Z&amp;většit</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Z&amp;menšit</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Přizpůsobit oknu</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>&amp;1:1 na obrazovce</source>
        <translation>&amp;1:1 on screen</translation>
    </message>
    <message>
        <source>Ukládá se obrázek PNG…</source>
        <translation>Saving the PNG picture…</translation>
    </message>
    <message>
        <source>Uložit šablonu jako PDF</source>
        <translation>Save the template as PDF</translation>
    </message>
    <message>
        <source>Uložit výkres jako SVG</source>
        <translation>Save the drawing as SVG</translation>
    </message>
    <message>
        <source>Uložit výkres jako PNG</source>
        <translation>Save the drawing as PNG</translation>
    </message>
    <message>
        <source>Rozlišení (bodů na palec):</source>
        <translation>Resolution (dots per inch):</translation>
    </message>
    <message>
        <source>Uložit pravítko těžiště jako PDF</source>
        <translation>Save the CG ruler as PDF</translation>
    </message>
    <message>
        <source>&amp;Tisknout</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tisk šablony</source>
        <translation>Print the template</translation>
    </message>
    <message>
        <source>Náhled tisku šablony</source>
        <translation>Print preview of the template</translation>
    </message>
    <message>
        <source>Tisk pravítka těžiště</source>
        <translation>Print the CG ruler</translation>
    </message>
    <message>
        <source>Korekce tiskárny</source>
        <translation>Printer correction</translation>
    </message>
    <message>
        <source>&amp;Tiskárna:</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Vodorovná úsečka měří:</source>
        <translation>&amp;Horizontal bar measures:</translation>
    </message>
    <message>
        <source>&amp;Svislá úsečka měří:</source>
        <translation>&amp;Vertical bar measures:</translation>
    </message>
    <message numerus="yes">
        <source>Šablona se vytiskne na %n listů papíru. Tisknout?</source>
        <translation>
            <numerusform>The template will be printed on %n sheet of paper. Print it?</numerusform>
            <numerusform>The template will be printed on %n sheets of paper. Print it?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rozmístění:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>úsporné (VOP vedle křídla)</source>
        <translation>compact (tailplane beside the wing)</translation>
    </message>
    <message>
        <source>skutečné</source>
        <translation>true to the model</translation>
    </message>
    <message>
        <source>Úsporné rozmístění položí VOP (nebo přední plochu) vedle křídla a její skutečnou polohu okótuje: šablona zabere méně listů. Skutečné ukáže celý model, jak je.</source>
        <translation>The compact arrangement lays the tailplane (or the foreplane) beside the wing and dimensions its true place: the template takes fewer sheets. The true arrangement shows the whole model as it is.</translation>
    </message>
    <message>
        <source>Uložit jako PDF p&amp;ro tiskárnu…</source>
        <translation>Save as PDF fo&amp;r the printer…</translation>
    </message>
    <message>
        <source>Ná&amp;hled tisku…</source>
        <translation>Print pre&amp;view…</translation>
    </message>
    <message>
        <source>Korekce platí pro „Tisk…“ z tohoto okna a pro „Uložit jako PDF pro tiskárnu…“. PDF uložené příkazem „Uložit jako PDF…“ (i z lumavek-calc) je bez korekce: vytištěné z prohlížeče ji nemá.
Vytiskněte zkušební list (je bez korekce), změřte obě úsečky a zadejte je. Měřili-li jste list vytištěný už s korekcí, zvolte to: nová korekce na dosavadní naváže.</source>
        <translation>The correction applies to “Print…” from this window and to “Save as PDF for the printer…”. A PDF saved with “Save as PDF…” (also from lumavek-calc) has no correction: printed from a viewer it has none.
Print the test sheet (it has no correction), measure both bars and enter them. If you measured a sheet printed with the correction already, choose so: the new correction builds on the one so far.</translation>
    </message>
    <message>
        <source>Dosavadní korekce:</source>
        <translation>Correction so far:</translation>
    </message>
    <message>
        <source>Vytisknout &amp;zkušební list…</source>
        <translation>Print the &amp;test sheet…</translation>
    </message>
    <message>
        <source>zkušební list (bez korekce)</source>
        <translation>test sheet (no correction)</translation>
    </message>
    <message>
        <source>šablona vytištěná s dosavadní korekcí</source>
        <translation>template printed with the correction so far</translation>
    </message>
    <message>
        <source>Změřený t&amp;isk:</source>
        <translation>Measured pr&amp;int:</translation>
    </message>
    <message>
        <source>žádná</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tisk zkušebního listu</source>
        <translation>Print the test sheet</translation>
    </message>
    <message>
        <source>Není nastavena žádná tiskárna: PDF pro tiskárnu nemá pro koho být.</source>
        <translation>No printer is set up: there is no printer to make the PDF for.</translation>
    </message>
    <message>
        <source>Uložit jako PDF pro tiskárnu</source>
        <translation>Save as PDF for the printer</translation>
    </message>
    <message>
        <source>PDF s korekcí &amp;tiskárny:</source>
        <translation>PDF with the correction of the &amp;printer:</translation>
    </message>
    <message>
        <source>Uložit šablonu pro tiskárnu jako PDF</source>
        <translation>Save the template for the printer as PDF</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::ModelFiles</name>
    <message>
        <source>(žádné)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Otevřít model</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Uložit model jako</source>
        <translation>Save model as</translation>
    </message>
    <message>
        <source>&amp;Neukládat</source>
        <translation>&amp;Don’t save</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Uložit změny modelu %1?</source>
        <translation>Save the changes of the model %1?</translation>
    </message>
    <message>
        <source>Neuložené změny se jinak ztratí.</source>
        <translation>Otherwise the unsaved changes are lost.</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit model?</source>
        <translation>Save the model?</translation>
    </message>
    <message>
        <source>&amp;Uložit…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Soubor %1 byl mezitím změněn jiným programem. Přepsat jej?</source>
        <translation>The file %1 has been changed by another program meanwhile. Overwrite it?</translation>
    </message>
    <message>
        <source>&amp;Přepsat</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>Uložit &amp;jako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Soubor modelu %1 už neexistuje. Odebrat jej ze seznamu nedávných modelů?</source>
        <translation>The model file %1 no longer exists. Remove it from the list of recent models?</translation>
    </message>
    <message>
        <source>&amp;Odebrat</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Ponechat</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>&amp;Vymazat seznam</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>

Modely se ukládají do souborů typu „Model Lumavek“ (*.lumavek).</source>
        <translation>

Models are saved in files of the type “Lumavek model” (*.lumavek).</translation>
    </message>
    <message>
        <source>Model Lumavek (*.lumavek)</source>
        <translation>Lumavek model (*.lumavek)</translation>
    </message>
    <message>
        <source>Zadané hodnoty nejsou nikde uloženy a&#xa0;jinak se ztratí.</source>
        <translation>The values entered are not saved anywhere and would otherwise be lost.</translation>
    </message>
    <message>
        <source>Přepsáním se ztratí, co do souboru uložil jiný program. Volbou „Uložit jako…“ uložíte model do jiného souboru a&#xa0;tento soubor zůstane beze změny.</source>
        <translation>Overwriting loses what the other program saved in the file. “Save as…” saves the model in another file and leaves this file unchanged.</translation>
    </message>
    <message>
        <source>N&amp;edávné modely</source>
        <translation>R&amp;ecent models</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::ModelMenu</name>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::PanelTable</name>
    <message>
        <source>Rozpětí úseku</source>
        <translation>Panel span</translation>
    </message>
    <message>
        <source>Hloubka na konci úseku</source>
        <translation>Panel tip chord</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany úseku</source>
        <translation>Panel leading edge sweep</translation>
    </message>
    <message>
        <source>Rozpětí úseku na jedné polovině plochy, od jeho vnitřní hloubky k vnější, mm</source>
        <translation>The panel’s span on one half of the surface, from its inner chord to its outer one, mm</translation>
    </message>
    <message>
        <source>Hloubka na vnějším konci úseku, mm</source>
        <translation>The chord at the panel’s outer end, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany úseku: o kolik leží náběžná hrana jeho vnějšího konce za náběžnou hranou vnitřního, mm; záporný, leží-li před ní</source>
        <translation>The panel’s leading edge sweep: how far the leading edge of its outer end lies behind that of its inner end, mm; negative when it lies ahead of it</translation>
    </message>
    <message>
        <source>Úseky plochy od kořene ke konci</source>
        <translation>The surface’s panels from root to tip</translation>
    </message>
    <message>
        <source>Insert přidá úsek, Delete odebere vybraný úsek, Enter otevře pole k úpravě.</source>
        <translation>Insert adds a panel, Delete removes the selected one, Enter opens the field for editing.</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::SurfacePanels</name>
    <message>
        <source>Plocha ze %1 úseků – upravte v Model ▸ Úseky ploch…</source>
        <translation>A surface of %1 panels – edit it in Model ▸ Surface panels…</translation>
    </message>
    <message>
        <source>Plocha z %1 úseků – upravte v Model ▸ Úseky ploch…</source>
        <translation>A surface of %1 panels – edit it in Model ▸ Surface panels…</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::SurfacePanelsDialog</name>
    <message>
        <source>Plocha může mít nejvýše 8 úseků.</source>
        <translation>A surface can have at most 8 panels.</translation>
    </message>
    <message>
        <source>Plocha musí mít alespoň jeden úsek.</source>
        <translation>A surface must have at least one panel.</translation>
    </message>
    <message>
        <source>Rozpětí úseku musí být větší než 0 mm.</source>
        <translation>A panel’s span must be greater than 0 mm.</translation>
    </message>
    <message>
        <source>Úseky ploch</source>
        <translation>Surface panels</translation>
    </message>
    <message>
        <source>Zadejte každou plochu od kořene ke konci jako úseky (lichoběžníky) jedné poloviny. Úkos náběžné hrany úseku je záporný, leží-li konec jeho náběžné hrany před začátkem. Plocha z jednoho úseku je ta, kterou zadávají pole okna.</source>
        <translation>Enter each surface from root to tip as the panels (trapezoids) of one half. A panel’s leading edge sweep is negative when the end of its leading edge lies ahead of its start. A surface of one panel is the one the window’s fields enter.</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ú&amp;seky ploch…</source>
        <translation>Surface &amp;panels…</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::SurfacePanelsTab</name>
    <message>
        <source>Hloubka u &amp;kořene:</source>
        <translation>&amp;Root chord:</translation>
    </message>
    <message>
        <source>Hloubka u kořene, mm</source>
        <translation>Root chord, mm</translation>
    </message>
    <message>
        <source>Ú&amp;seky od kořene ke konci (rozměry v mm):</source>
        <translation>&amp;Panels from root to tip (dimensions in mm):</translation>
    </message>
    <message>
        <source>Úseky: </source>
        <translation>Panels: </translation>
    </message>
    <message>
        <source>&amp;Přidat úsek</source>
        <translation>&amp;Add a panel</translation>
    </message>
    <message>
        <source>&amp;Odebrat úsek</source>
        <translation>&amp;Remove the panel</translation>
    </message>
    <message>
        <source>Posunout &amp;nahoru</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Posunout &amp;dolů</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Přidá úsek za vybraný (klávesa Insert).</source>
        <translation>Adds a panel after the selected one (Insert key).</translation>
    </message>
    <message>
        <source>Odebere vybraný úsek (klávesa Delete).</source>
        <translation>Removes the selected panel (Delete key).</translation>
    </message>
    <message>
        <source>Posune vybraný úsek blíž ke kořeni.</source>
        <translation>Moves the selected panel nearer the root.</translation>
    </message>
    <message>
        <source>Posune vybraný úsek dál od kořene.</source>
        <translation>Moves the selected panel further from the root.</translation>
    </message>
    <message>
        <source>Rozpětí:</source>
        <translation>Span:</translation>
    </message>
    <message>
        <source>Poloha SAT od osy:</source>
        <translation>MAC station from the centre line:</translation>
    </message>
    <message>
        <source>Náběžná hrana SAT za kořenem:</source>
        <translation>MAC leading edge behind the root:</translation>
    </message>
    <message>
        <source>Hloubka SAT (bSAT):</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Plocha:</source>
        <translation>Area:</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::SurfacePlanView</name>
    <message>
        <source>Půdorys plochy</source>
        <translation>Planform of the surface</translation>
    </message>
    <message>
        <source>Obě poloviny plochy v měřítku, s hranicemi úseků a střední aerodynamickou tětivou.</source>
        <translation>Both halves of the surface to scale, with the panels’ borders and the mean aerodynamic chord.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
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
    <name>lumavek::ui::TFormBiplane</name>
    <message>
        <source>Lumavek 1.0 &quot;Dvouplošník&quot;</source>
        <translation>Lumavek 1.0 &quot;Biplane&quot;</translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Horní křídlo</source>
        <translation>Upper wing</translation>
    </message>
    <message>
        <source>Dolní křídlo</source>
        <translation>Lower wing</translation>
    </message>
    <message>
        <source>Rozpětí</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Hloubka u kořene</source>
        <translation>Root chord</translation>
    </message>
    <message>
        <source>Hloubka na konci</source>
        <translation>Tip chord</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany</source>
        <translation>Leading edge sweep</translation>
    </message>
    <message>
        <source>Vzdálenost křídlo-VOP</source>
        <translation>Wing–tailplane dist.</translation>
    </message>
    <message>
        <source>Stupnění křídel</source>
        <translation>Stagger</translation>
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
        <source>Což je</source>
        <translation>That is</translation>
    </message>
    <message>
        <source>% hloubky horního křídla</source>
        <translation>% of the upper wing</translation>
    </message>
    <message>
        <source>mm od náběžné hrany</source>
        <translation>mm from the leading</translation>
    </message>
    <message>
        <source>horního křídla</source>
        <translation>edge of the upper wing</translation>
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
        <source>Záporný, leží-li konec náběžné hrany před kořenem.</source>
        <translation>Negative when the tip of the leading edge lies ahead of the root.</translation>
    </message>
    <message>
        <source>Rozpětí horního křídla, mm</source>
        <translation>Upper wing span, mm</translation>
    </message>
    <message>
        <source>Hloubka horního křídla u kořene, mm</source>
        <translation>Upper wing root chord, mm</translation>
    </message>
    <message>
        <source>Hloubka horního křídla na konci, mm</source>
        <translation>Upper wing tip chord, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany horního křídla, mm</source>
        <translation>Sweep of the upper wing’s leading edge, mm</translation>
    </message>
    <message>
        <source>Rozpětí dolního křídla, mm</source>
        <translation>Lower wing span, mm</translation>
    </message>
    <message>
        <source>Hloubka dolního křídla u kořene, mm</source>
        <translation>Lower wing root chord, mm</translation>
    </message>
    <message>
        <source>Hloubka dolního křídla na konci, mm</source>
        <translation>Lower wing tip chord, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany dolního křídla, mm</source>
        <translation>Sweep of the lower wing’s leading edge, mm</translation>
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
        <translation>Sweep of the tailplane’s leading edge, mm</translation>
    </message>
    <message>
        <source>Vzdálenost křídlo-VOP, mm</source>
        <translation>Wing–tailplane distance, mm</translation>
    </message>
    <message>
        <source>Od náběžné hrany kořene horního křídla k náběžné hraně kořene VOP.</source>
        <translation>From the leading edge of the upper wing’s root to the leading edge of the tailplane’s root.</translation>
    </message>
    <message>
        <source>Stupnění křídel, mm</source>
        <translation>Stagger, mm</translation>
    </message>
    <message>
        <source>Kladné, leží-li dolní křídlo za horním.</source>
        <translation>Positive when the lower wing lies behind the upper one.</translation>
    </message>
    <message>
        <source>Těžištní rezerva, % bSAT</source>
        <translation>Static margin, % MAC</translation>
    </message>
    <message>
        <source>Poloha těžiště v % hloubky horního křídla</source>
        <translation>CG position in % of the upper wing’s root chord</translation>
    </message>
    <message>
        <source>Poloha těžiště od náběžné hrany horního křídla, mm</source>
        <translation>CG position from the upper wing’s leading edge, mm</translation>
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
        <source>Náčrt pravé poloviny dvouplošníku při pohledu shora.</source>
        <translation>Sketch of the right half of a biplane seen from above.</translation>
    </message>
    <message>
        <source>Náčrt modelu s vypočtenou polohou těžiště.</source>
        <translation>Sketch of the model with the CG position worked out.</translation>
    </message>
    <message>
        <source>VOP</source>
        <translation>Tailplane</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::TFormKachna</name>
    <message>
        <source>Lumavek 1.0 &quot;Kachna&quot;</source>
        <translation>Lumavek 1.0 &quot;Canard&quot;</translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Křídlo</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Rozpětí</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Hloubka u kořene</source>
        <translation>Root chord</translation>
    </message>
    <message>
        <source>Hloubka na konci</source>
        <translation>Tip chord</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany</source>
        <translation>Leading edge sweep</translation>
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
        <source>Což je</source>
        <translation>That is</translation>
    </message>
    <message>
        <source>% hloubky křídla</source>
        <translation>% of root chord</translation>
    </message>
    <message>
        <source>mm před</source>
        <translation>mm ahead of</translation>
    </message>
    <message>
        <source>náběžnou hranou křídla</source>
        <translation>the wing’s leading edge</translation>
    </message>
    <message>
        <source>mm za</source>
        <translation>mm behind</translation>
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
        <source>Záporný, leží-li konec náběžné hrany před kořenem.</source>
        <translation>Negative when the tip of the leading edge lies ahead of the root.</translation>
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
        <translation>Sweep of the wing’s leading edge, mm</translation>
    </message>
    <message>
        <source>Rozpětí VOP, mm</source>
        <translation>Tailplane span, mm</translation>
    </message>
    <message>
        <source>VOP kachny je vpředu, před křídlem.</source>
        <translation>A canard’s foreplane is in front, ahead of the wing.</translation>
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
        <translation>Sweep of the tailplane’s leading edge, mm</translation>
    </message>
    <message>
        <source>Vzdálenost křídlo-VOP, mm</source>
        <translation>Wing–tailplane distance, mm</translation>
    </message>
    <message>
        <source>Od náběžné hrany kořene VOP k náběžné hraně kořene křídla.</source>
        <translation>From the leading edge of the foreplane’s root to the leading edge of the wing’s root.</translation>
    </message>
    <message>
        <source>Těžištní rezerva, % bSAT</source>
        <translation>Static margin, % MAC</translation>
    </message>
    <message>
        <source>Poloha těžiště v % hloubky křídla</source>
        <translation>CG position in % of the wing’s root chord</translation>
    </message>
    <message>
        <source>Těžiště před náběžnou hranou křídla, mm</source>
        <translation>CG ahead of the wing’s leading edge, mm</translation>
    </message>
    <message>
        <source>Těžiště za náběžnou hranou křídla, mm</source>
        <translation>CG behind the wing’s leading edge, mm</translation>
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
        <source>Náčrt pravé poloviny modelu typu kachna při pohledu shora.</source>
        <translation>Sketch of the right half of a canard seen from above.</translation>
    </message>
    <message>
        <source>Náčrt modelu s těžištěm před náběžnou hranou křídla.</source>
        <translation>Sketch of the model with the CG ahead of the wing’s leading edge.</translation>
    </message>
    <message>
        <source>Náčrt modelu s těžištěm za náběžnou hranou křídla.</source>
        <translation>Sketch of the model with the CG behind the wing’s leading edge.</translation>
    </message>
    <message>
        <source>VOP</source>
        <translation>Tailplane</translation>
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
<context>
    <name>lumavek::ui::TFormWinf</name>
    <message>
        <source>         Několik rad pro práci.</source>
        <translation>         A few hints for the work.</translation>
    </message>
    <message>
        <source>       Základní postup je stejný jako u ostatních typů</source>
        <translation>       The basic steps are the same as for the other types</translation>
    </message>
    <message>
        <source>     modelů: zadejte vstupní údaje a spusťte výpočet</source>
        <translation>     of model: enter the input values and start the</translation>
    </message>
    <message>
        <source>     tlačítkem &quot;Výpočet1&quot;. Zobrazí-li se hned výsledek, je</source>
        <translation>     calculation with &quot;Calculate 1&quot;. If the result shows at</translation>
    </message>
    <message>
        <source>     vše v pořádku: samokřídlo nemá výrazné odchylky tvaru</source>
        <translation>     once, all is well: the flying wing has no marked quirks</translation>
    </message>
    <message>
        <source>     a těžiště se vůči neutrálnímu bodu znatelně neposouvá.</source>
        <translation>     of shape and the CG hardly moves against the neutral point.</translation>
    </message>
    <message>
        <source>       Objeví-li se po výpočtu v pravé části okna graf,</source>
        <translation>       If a chart appears in the right part of the window,</translation>
    </message>
    <message>
        <source>     je třeba z něj odečíst posun aerodynamického středu</source>
        <translation>     read off it the shift of the wing&apos;s aerodynamic centre</translation>
    </message>
    <message>
        <source>     křídla, který způsobuje jeho štíhlost, zúžení a šíp.</source>
        <translation>     that its aspect ratio, taper and sweep cause.</translation>
    </message>
    <message>
        <source>       Štíhlost a úhel šípu vypočtené ze zadaných hodnot</source>
        <translation>       The aspect ratio and the sweep angle worked out from</translation>
    </message>
    <message>
        <source>     najdete v informačních polích vpravo dole pod</source>
        <translation>     the values entered are in the info fields at the bottom</translation>
    </message>
    <message>
        <source>     grafem; ukázaný graf patří k vypočtenému zúžení.</source>
        <translation>     right under the chart; the chart shown fits the taper.</translation>
    </message>
    <message>
        <source>       Na vodorovné ose grafu nastavte svislou čáru</source>
        <translation>       On the chart&apos;s horizontal axis set the vertical line</translation>
    </message>
    <message>
        <source>     odměřovacího kříže na úhel šípu křídla. Vodorovnou</source>
        <translation>     of the cross-hair to the wing&apos;s sweep angle. Set the</translation>
    </message>
    <message>
        <source>     čáru nastavte do průsečíku svislé čáry s křivkou</source>
        <translation>     horizontal line where the vertical line meets the curve</translation>
    </message>
    <message>
        <source>     vypočtené štíhlosti, případně mezi dvě křivky,</source>
        <translation>     of the aspect ratio found, or between two curves</translation>
    </message>
    <message>
        <source>     leží-li štíhlost mezi nimi.</source>
        <translation>     if the aspect ratio lies between them.</translation>
    </message>
    <message>
        <source>       Svislá osa pak udává hledaný posun aerodynamického</source>
        <translation>       The vertical axis then gives the shift of the</translation>
    </message>
    <message>
        <source>     středu, který se ukazuje i v nejnižším info poli.</source>
        <translation>     aerodynamic centre, shown in the lowest info field too.</translation>
    </message>
    <message>
        <source>     Když jej najdete, klikněte na tomto místě: kříž se</source>
        <translation>     When you have found it, click on that spot: the cross</translation>
    </message>
    <message>
        <source>     zastaví a můžete pokračovat tlačítkem &quot;Výpočet2&quot;.</source>
        <translation>     stops and you can go on with &quot;Calculate 2&quot;.</translation>
    </message>
    <message>
        <source>       Tento postup byl jedinou cestou, jak vzít v úvahu</source>
        <translation>       This was the only way to take into account at least</translation>
    </message>
    <message>
        <source>     alespoň základní vliv štíhlosti, šípu a zúžení</source>
        <translation>     the basic effect of the wing&apos;s aspect ratio, sweep</translation>
    </message>
    <message>
        <source>     křídla na polohu těžiště.</source>
        <translation>     and taper on the CG position.</translation>
    </message>
    <message>
        <source>       Vlivem nutných zjednodušení není vypočtená poloha</source>
        <translation>       Because of the simplifications needed, the CG position</translation>
    </message>
    <message>
        <source>     těžiště jediná správná, je však vodítkem, kde má být</source>
        <translation>     worked out is not the only right one, but it shows where</translation>
    </message>
    <message>
        <source>     samokřídlo vyváženo pro první let; skutečnou polohu</source>
        <translation>     to balance the flying wing for its first flight; you find</translation>
    </message>
    <message>
        <source>     zjistíte při zalétávání.</source>
        <translation>     the real position when test flying.</translation>
    </message>
    <message>
        <source>        Hodně úspěchů při stavbě a létání!</source>
        <translation>        Good luck with building and flying!</translation>
    </message>
    <message>
        <source>                                                      autor programu</source>
        <translation>                                               the program&apos;s author</translation>
    </message>
    <message>
        <source>         Co je v programu nového.</source>
        <translation>         What is new in the program.</translation>
    </message>
    <message>
        <source>       V grafu je značka ◆ vašeho křídla a u ní popisek</source>
        <translation>       The chart has a marker ◆ of your wing, labelled</translation>
    </message>
    <message>
        <source>     „◆ vaše křídlo: x/bSAT = …“. Udává přesnou hodnotu</source>
        <translation>     “◆ your wing: x/bSAT = …”. It gives the exact value</translation>
    </message>
    <message>
        <source>     pro právě toto křídlo, spočtenou metodou vírové</source>
        <translation>     for this very wing, worked out by the vortex lattice</translation>
    </message>
    <message>
        <source>     mřížky.</source>
        <translation>     method.</translation>
    </message>
    <message>
        <source>       Kliknutím na popisek nebo klávesou M převezmete</source>
        <translation>       Clicking the label or pressing M takes the marker&apos;s</translation>
    </message>
    <message>
        <source>     hodnotu značky: kříž se na značce zastaví</source>
        <translation>     value: the cross stops on the marker</translation>
    </message>
    <message>
        <source>     a „Výpočet 2“ použije její přesnou hodnotu.</source>
        <translation>     and “Calculate 2” uses its exact value.</translation>
    </message>
    <message>
        <source>       Graf lze odečítat i klávesnicí: šipky posouvají</source>
        <translation>       The chart can be read with the keyboard too: the arrows</translation>
    </message>
    <message>
        <source>     kříž o bod, se Shiftem o deset bodů; kříž začíná</source>
        <translation>     move the cross by a point, with Shift by ten; the cross</translation>
    </message>
    <message>
        <source>     na značce. Mezerník nebo Enter jej zastaví.</source>
        <translation>     starts on the marker. Space or Enter stops it.</translation>
    </message>
    <message>
        <source>       Kliknutí do grafu nebo mezerník kříž zastaví,</source>
        <translation>       A click into the chart or Space stops the cross,</translation>
    </message>
    <message>
        <source>     druhé jej opět uvolní. Zastavený kříž má kolem</source>
        <translation>     a second one frees it again. A stopped cross has a small</translation>
    </message>
    <message>
        <source>     středu čtvereček a odečtená hodnota je tučně.</source>
        <translation>     square round its centre and the value read is bold.</translation>
    </message>
    <message>
        <source>       „Výpočet 2“ počítá jen se zastavenou hodnotou;</source>
        <translation>       “Calculate 2” works only with a stopped value;</translation>
    </message>
    <message>
        <source>     mimo plochu grafu se nic neodečítá.</source>
        <translation>     nothing is read outside the chart&apos;s area.</translation>
    </message>
    <message>
        <source>       Při štíhlosti %1 a více se graf neukáže:</source>
        <translation>       At an aspect ratio of %1 or more no chart shows:</translation>
    </message>
    <message>
        <source>     aerodynamický střed se bere ve %1 % hloubky SAT</source>
        <translation>     the aerodynamic centre is taken at %1 % of the MAC</translation>
    </message>
    <message>
        <source>     a výsledek se ukáže hned.</source>
        <translation>     and the result shows at once.</translation>
    </message>
    <message>
        <source>       Leží-li štíhlost křídla mezi křivkami grafu</source>
        <translation>       If the wing&apos;s aspect ratio lies between the chart&apos;s</translation>
    </message>
    <message>
        <source>     nebo nad nejvyšší z nich, ukazuje značka, kde</source>
        <translation>     curves or above the highest, the marker shows where</translation>
    </message>
    <message>
        <source>     vaše křídlo v grafu leží.</source>
        <translation>     your wing lies in the chart.</translation>
    </message>
    <message>
        <source>       Změna kteréhokoli zadaného údaje odečítání</source>
        <translation>       A change of any value entered ends the reading</translation>
    </message>
    <message>
        <source>     ukončí a vymaže výsledky; spusťte znovu</source>
        <translation>     and empties the results; start</translation>
    </message>
    <message>
        <source>     „Výpočet 1“.</source>
        <translation>     “Calculate 1” again.</translation>
    </message>
    <message>
        <source>       Liší-li se zastavená hodnota od hodnoty značky</source>
        <translation>       If the stopped value differs from the value of</translation>
    </message>
    <message>
        <source>     vašeho křídla o více než %1 (%2 % hloubky SAT),</source>
        <translation>     your wing&apos;s marker by more than %1 (%2 % of the MAC),</translation>
    </message>
    <message>
        <source>     zeptá se „Výpočet 2“ dříve, než cokoli zapíše:</source>
        <translation>     “Calculate 2” asks before it writes anything:</translation>
    </message>
    <message>
        <source>     „Použít hodnotu vašeho křídla“ (výchozí tlačítko)</source>
        <translation>     “Use your wing’s value” (the default button)</translation>
    </message>
    <message>
        <source>     převezme hodnotu značky, „Použít odečtenou</source>
        <translation>     takes the marker&apos;s value, “Use the value</translation>
    </message>
    <message>
        <source>     hodnotu“ počítá s odečtením a „Zrušit“ nezmění nic.</source>
        <translation>     read” works with the reading and “Cancel” changes nothing.</translation>
    </message>
    <message>
        <source>       Leží-li těžiště z odečtené hodnoty v neutrálním</source>
        <translation>       If the CG by the value read lies at the neutral</translation>
    </message>
    <message>
        <source>     bodě vašeho křídla nebo za ním, model by byl</source>
        <translation>     point of your wing or behind it, the model would be</translation>
    </message>
    <message>
        <source>     nestabilní. Takový výsledek nese až do dalšího</source>
        <translation>     unstable. Until the next calculation such a result</translation>
    </message>
    <message>
        <source>     výpočtu červené upozornění „Pozor: …“ ve stavovém</source>
        <translation>     carries the red warning “Warning: …” in the window&apos;s</translation>
    </message>
    <message>
        <source>     řádku okna; stojí i v podrobnostech, na výkresu</source>
        <translation>     status bar; it stands in the details, on the drawing</translation>
    </message>
    <message>
        <source>     a na každém listu šablony.</source>
        <translation>     and on every sheet of the template too.</translation>
    </message>
    <message>
        <source>Lumavek 1.0  &quot;Jak na to?&quot;</source>
        <translation>Lumavek 1.0  &quot;How to use it&quot;</translation>
    </message>
    <message>
        <source>Nápověda k práci s grafem</source>
        <translation>Help on working with the chart</translation>
    </message>
</context>
<context>
    <name>lumavek::ui::TFormWing</name>
    <message>
        <source>Lumavek 1.0 &quot;Samokřídlo&quot;</source>
        <translation>Lumavek 1.0 &quot;Flying wing&quot;</translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Rozpětí</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Hloubka u kořene</source>
        <translation>Root chord</translation>
    </message>
    <message>
        <source>Hloubka na konci</source>
        <translation>Tip chord</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany</source>
        <translation>Leading edge sweep</translation>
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
        <source>Což je:</source>
        <translation>That is:</translation>
    </message>
    <message>
        <source>hloubky křídla</source>
        <translation>of root chord</translation>
    </message>
    <message>
        <source>od náběžné hrany křídla</source>
        <translation>from the leading edge</translation>
    </message>
    <message>
        <source>Info pro práci s grafem</source>
        <translation>Working with the chart</translation>
    </message>
    <message>
        <source>Štíhlost křídla</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Úhel šípu křídla</source>
        <translation>Sweep angle</translation>
    </message>
    <message>
        <source>Odečítaná hodnota x/bSAT je:</source>
        <translation>The x/bSAT being read is:</translation>
    </message>
    <message>
        <source>Nyní odečtěte z grafu hodnotu x/bSAT pro zjištěnou</source>
        <translation>Now read x/bSAT off the chart for the aspect ratio</translation>
    </message>
    <message>
        <source>štíhlost křídla a úhel šípu křídla.</source>
        <translation>and the sweep angle found.</translation>
    </message>
    <message>
        <source>Kliknutím do grafu zastavíte odměřování.</source>
        <translation>Click into the chart to stop the reading.</translation>
    </message>
    <message>
        <source>Pokud jste odečetli požadovanou hodnotu x/bSAT,</source>
        <translation>Once you have read the x/bSAT you need,</translation>
    </message>
    <message>
        <source>pokračujte kliknutím na tlačítko &quot;Výpočet 2&quot;</source>
        <translation>go on with the button &quot;Calculate 2&quot;</translation>
    </message>
    <message>
        <source>Výpočet 1</source>
        <translation>Calculate 1</translation>
    </message>
    <message>
        <source>Výpočet 2</source>
        <translation>Calculate 2</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Jak na to?</source>
        <translation>How to use it</translation>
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
        <translation>Sweep of the wing’s leading edge, mm</translation>
    </message>
    <message>
        <source>Záporný, leží-li konec náběžné hrany před kořenem.</source>
        <translation>Negative when the tip of the leading edge lies ahead of the root.</translation>
    </message>
    <message>
        <source>Těžištní rezerva, % bSAT</source>
        <translation>Static margin, % MAC</translation>
    </message>
    <message>
        <source>Poloha těžiště v % hloubky křídla</source>
        <translation>CG position in % of the wing’s root chord</translation>
    </message>
    <message>
        <source>Poloha těžiště od náběžné hrany křídla, mm</source>
        <translation>CG position from the wing’s leading edge, mm</translation>
    </message>
    <message>
        <source>Úhel šípu křídla, stupně</source>
        <translation>Sweep angle, degrees</translation>
    </message>
    <message>
        <source>Odečítaná hodnota x/bSAT</source>
        <translation>The x/bSAT being read</translation>
    </message>
    <message>
        <source>Spočítá štíhlost a šíp; u štíhlosti pod %1 ukáže graf k odečtení.</source>
        <translation>Works out the aspect ratio and the sweep; below an aspect ratio of %1 it shows the chart to read.</translation>
    </message>
    <message>
        <source>Dokončí výpočet se zastavenou hodnotou odečtenou z grafu.</source>
        <translation>Finishes the calculation with the value stopped on the chart.</translation>
    </message>
    <message>
        <source>Vymaže všechna pole.</source>
        <translation>Empties every field.</translation>
    </message>
    <message>
        <source>Otevře nápovědu k práci s grafem.</source>
        <translation>Opens the help on working with the chart.</translation>
    </message>
    <message>
        <source>Zavře okno.</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>Obrázek a graf</source>
        <translation>Picture and chart</translation>
    </message>
    <message>
        <source>Zatím prázdná plocha pro náčrt a graf.</source>
        <translation>The area for the sketch and the chart, empty so far.</translation>
    </message>
    <message>
        <source>Graf %1 pro zúžení křídla %2: posun aerodynamického středu x/bSAT podle úhlu šípu, jedna křivka pro každou štíhlost.</source>
        <translation>Chart %1 for a wing taper of %2: the aerodynamic centre’s position x/bSAT by the sweep angle, one curve for each aspect ratio.</translation>
    </message>
    <message>
        <source>Náčrt samokřídla s vypočtenou polohou těžiště.</source>
        <translation>Sketch of the flying wing with the CG position worked out.</translation>
    </message>
    <message>
        <source>◆ vaše křídlo: x/bSAT = %1</source>
        <translation>◆ your wing: x/bSAT = %1</translation>
    </message>
    <message>
        <source>vaše křídlo leží mimo graf</source>
        <translation>your wing lies off the chart</translation>
    </message>
    <message>
        <source>Nejprve odečtěte z grafu hodnotu x/bSAT.</source>
        <translation>First read x/bSAT off the chart.</translation>
    </message>
    <message>
        <source>Použít hodnotu vašeho křídla</source>
        <translation>Use your wing’s value</translation>
    </message>
    <message>
        <source>Použít odečtenou hodnotu</source>
        <translation>Use the value read</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kliknutím do grafu nejprve zastavte odměřování na odečtené hodnotě.</source>
        <translation>First stop the reading on the value read by clicking into the chart.</translation>
    </message>
    <message>
        <source>Hodnota pod vodorovnou čarou odměřovacího kříže.</source>
        <translation>The value under the horizontal line of the cross-hair.</translation>
    </message>
    <message>
        <source>Hodnota pod vodorovnou čarou odměřovacího kříže, zastaveno.</source>
        <translation>The value under the horizontal line of the cross-hair, stopped.</translation>
    </message>
    <message>
        <source>Uložené odečtení z grafu %1 k zadaným rozměrům nepatří a nebylo použito; odečtěte hodnotu z grafu znovu.</source>
        <translation>The stored reading of chart %1 does not belong to the dimensions entered and was not used; read the value off the chart again.</translation>
    </message>
    <message>
        <source>je:</source>
        <translation>is:</translation>
    </message>
</context>
</TS>
