<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>sarvina</name>
    <message>
        <source>větroň</source>
        <translation>glider</translation>
    </message>
    <message>
        <source>cvičný model</source>
        <translation>trainer</translation>
    </message>
    <message>
        <source>sportovní nebo akrobatický model</source>
        <translation>sport or aerobatic model</translation>
    </message>
    <message>
        <source>sportovní maketa</source>
        <translation>sport scale</translation>
    </message>
    <message>
        <source>maketa bojového letounu</source>
        <translation>warbird</translation>
    </message>
    <message>
        <source>závodní model</source>
        <translation>racer</translation>
    </message>
    <message>
        <source>Hloubka u kořene musí být větší než nula.</source>
        <translation>The root chord must be greater than zero.</translation>
    </message>
    <message>
        <source>Křídlo musí mít alespoň jeden úsek.</source>
        <translation>The wing must have at least one panel.</translation>
    </message>
    <message>
        <source>Rozpětí úseku č. %1 musí být větší než nula.</source>
        <translation>The span of panel %1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Hloubka na konci úseku č. %1 musí být větší než nula.</source>
        <translation>The tip chord of panel %1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Hloubka na konci úseku č. %1 nesmí být záporná.</source>
        <translation>The tip chord of panel %1 must not be negative.</translation>
    </message>
    <message>
        <source>Rozpětí musí být větší než nula.</source>
        <translation>The span must be greater than zero.</translation>
    </message>
    <message>
        <source>Plocha křídla musí být větší než nula.</source>
        <translation>The wing area must be greater than zero.</translation>
    </message>
    <message>
        <source>Rozpětí nesmí být záporné.</source>
        <translation>The span must not be negative.</translation>
    </message>
    <message>
        <source>Šířka trupu nesmí být záporná.</source>
        <translation>The fuselage width must not be negative.</translation>
    </message>
    <message>
        <source>Trup musí být užší než rozpětí křídla.</source>
        <translation>The fuselage must be narrower than the wing&apos;s span.</translation>
    </message>
    <message>
        <source>Plocha VOP nesmí být záporná.</source>
        <translation>The tailplane area must not be negative.</translation>
    </message>
    <message>
        <source>Hmotnost nesmí být záporná.</source>
        <translation>The mass must not be negative.</translation>
    </message>
    <message>
        <source>Pásma krychlového zatížení jsou zkušenostní vodítko modelářů, ne fyzikální mez.</source>
        <translation>The cube loading bands are modellers&apos; guidance from experience, not a physical limit.</translation>
    </message>
    <message>
        <source>Poloha SAT eliptického křídla předpokládá přímou čáru čtvrtin hloubek.</source>
        <translation>The MAC&apos;s station of an elliptical wing assumes a straight quarter-chord line.</translation>
    </message>
    <message>
        <source>Zatížení se vztahuje jen na část křídla mimo trup; štíhlost, střední hloubka a SAT platí pro celé křídlo.</source>
        <translation>The loading refers to the part of the wing outside the fuselage only; the aspect ratio, mean chord and MAC are those of the whole wing.</translation>
    </message>
</context>
<context>
    <name>sarvina::TSarvinaWindow</name>
    <message>
        <source>Sarvina %1 &quot;Výpočet plochy křídla&quot;</source>
        <translation>Sarvina %1 &quot;Wing area&quot;</translation>
    </message>
    <message>
        <source>
         Jak zadat křídlo.

       Křídlo zadejte po úsecích od kořene ke konci:
     hloubku u kořene a pro každý úsek jeho rozpětí
     (obou polovin dohromady), hloubku na jeho konci
     a úkos náběžné hrany (záporný, leží-li konec
     náběžné hrany před začátkem úseku). Jednoduché
     lichoběžníkové křídlo je jeden úsek.
       Eliptické křídlo zadejte rozpětím a hloubkou
     u kořene; známou plochu zadejte přímo.
       Soubor ▸ Otevřít model… převezme křídlo a VOP
     z modelu programu Lumavek.

         Trup, VOP a hmotnost.

       Část křídla zakrytá trupem se podle české praxe
     do plochy počítá. Bez ní se zatížení vztahuje
     jen na křídlo mimo trup. Se zadanou plochou VOP
     ukáže program i zatížení celkové nosné plochy.
     U každého zatížení je uvedeno, ke které ploše
     se vztahuje.
       Krychlové zatížení W/S^1,5 porovnává modely
     různé velikosti. Pásma druhů modelů (větroň pod 4,
     cvičný 4 až 7, sportovní 7 až 10 g/dm³ …) jsou
     zkušenost modelářů, ne fyzikální mez.

        Hodně úspěchů při stavbě a létání!
</source>
        <translation>
         Entering the wing.

       Enter the wing panel by panel from the root to
     the tip: the root chord and for each panel its span
     (both halves together), its tip chord and the
     leading edge sweep (negative when the end of the
     leading edge lies ahead of the panel&apos;s start).
     A plain tapered wing is one panel.
       Enter an elliptical wing by its span and root
     chord; enter a known area directly.
       File ▸ Open model… takes the wing and the
     tailplane from a Lumavek model.

         Fuselage, tailplane and mass.

       The part of the wing the fuselage covers counts
     into the area, as Czech practice has it. Without
     it the loading refers to the wing outside the
     fuselage only. With the tailplane&apos;s area entered
     the program also shows the loading on the total
     lifting area. Each loading says which area it
     refers to.
       The cube loading W/S^1.5 compares models of
     different sizes. The bands of kinds of model
     (glider below 4, trainer 4 to 7, sport 7 to
     10 g/dm³ …) are modellers&apos; experience, not
     a physical limit.

        Good luck with building and flying!
</translation>
    </message>
    <message>
        <source>Křídlo po úsecích</source>
        <translation>Wing by panels</translation>
    </message>
    <message>
        <source>Úseky</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Elipsa</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Jen plocha</source>
        <translation>Area only</translation>
    </message>
    <message>
        <source>Hloubka u kořene</source>
        <translation>Root chord</translation>
    </message>
    <message>
        <source>Úsek</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Rozpětí (obě strany)</source>
        <translation>Span (both sides)</translation>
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
        <source>Eliptické křídlo</source>
        <translation>Elliptical wing</translation>
    </message>
    <message>
        <source>Rozpětí</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Známá plocha</source>
        <translation>Known area</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Trup, VOP a hmotnost</source>
        <translation>Fuselage, tailplane and mass</translation>
    </message>
    <message>
        <source>Šířka trupu</source>
        <translation>Fuselage width</translation>
    </message>
    <message>
        <source>Započítat část křídla zakrytou trupem</source>
        <translation>Count the part of the wing the fuselage covers</translation>
    </message>
    <message>
        <source>Plocha VOP</source>
        <translation>Tailplane area</translation>
    </message>
    <message>
        <source>dm², nepovinné</source>
        <translation>dm², optional</translation>
    </message>
    <message>
        <source>Hmotnost modelu</source>
        <translation>Model&apos;s mass</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Plocha křídla</source>
        <translation>Wing area</translation>
    </message>
    <message>
        <source>z toho zakrytá trupem</source>
        <translation>of it covered by fuselage</translation>
    </message>
    <message>
        <source>Započtená plocha křídla</source>
        <translation>Wing area counted</translation>
    </message>
    <message>
        <source>Celková nosná plocha</source>
        <translation>Total lifting area</translation>
    </message>
    <message>
        <source>Štíhlost</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Střední hloubka S/b</source>
        <translation>Mean chord S/b</translation>
    </message>
    <message>
        <source>Hloubka SAT</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>zúžení</source>
        <translation>taper</translation>
    </message>
    <message>
        <source>Poloha SAT od osy</source>
        <translation>MAC station from axis</translation>
    </message>
    <message>
        <source>Půdorys křídla</source>
        <translation>Wing planform</translation>
    </message>
    <message>
        <source>Zatížení</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>krychlové</source>
        <translation>cube</translation>
    </message>
    <message>
        <source>Poznámky k výsledkům</source>
        <translation>Notes on the results</translation>
    </message>
    <message>
        <source>Otevřít model</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Model Lumavek (*.lumavek)</source>
        <translation>Lumavek model (*.lumavek)</translation>
    </message>
    <message>
        <source>&amp;Otevřít model…</source>
        <translation>&amp;Open model…</translation>
    </message>
    <message>
        <source>Půdorys křídla při pohledu shora</source>
        <translation>Wing planform seen from above</translation>
    </message>
    <message>
        <source>Hloubka křídla u kořene, mm</source>
        <translation>Wing&apos;s root chord, mm</translation>
    </message>
    <message>
        <source>Rozpětí úseku č. %1 (obě strany), mm</source>
        <translation>Span of panel %1 (both sides), mm</translation>
    </message>
    <message>
        <source>Hloubka na konci úseku č. %1, mm</source>
        <translation>Tip chord of panel %1, mm</translation>
    </message>
    <message>
        <source>Úkos náběžné hrany úseku č. %1, mm</source>
        <translation>Leading edge sweep of panel %1, mm</translation>
    </message>
    <message>
        <source>Záporný, leží-li konec náběžné hrany před začátkem úseku.</source>
        <translation>Negative when the leading edge&apos;s end lies ahead of the panel&apos;s start.</translation>
    </message>
    <message>
        <source>Rozpětí eliptického křídla, mm</source>
        <translation>Elliptical wing&apos;s span, mm</translation>
    </message>
    <message>
        <source>Hloubka eliptického křídla u kořene, mm</source>
        <translation>Elliptical wing&apos;s root chord, mm</translation>
    </message>
    <message>
        <source>Rozpětí křídla známé plochy, mm</source>
        <translation>Span of the wing of known area, mm</translation>
    </message>
    <message>
        <source>Nepovinné; bez něj se štíhlost a střední hloubka nepočítají.</source>
        <translation>Optional; without it the aspect ratio and the mean chord are not calculated.</translation>
    </message>
    <message>
        <source>Šířka trupu, mm</source>
        <translation>Fuselage width, mm</translation>
    </message>
    <message>
        <source>Plocha VOP, dm²</source>
        <translation>Tailplane area, dm²</translation>
    </message>
    <message>
        <source>Na plochu křídla</source>
        <translation>On the wing area</translation>
    </message>
    <message>
        <source>Na celkovou nosnou plochu</source>
        <translation>On the total lifting area</translation>
    </message>
    <message>
        <source>hloubku křídla u kořene</source>
        <translation>the wing&apos;s root chord</translation>
    </message>
    <message>
        <source>Zadejte alespoň jeden úsek křídla.</source>
        <translation>Enter at least one panel of the wing.</translation>
    </message>
    <message>
        <source>rozpětí úseku č. %1</source>
        <translation>the span of panel %1</translation>
    </message>
    <message>
        <source>hloubku na konci úseku č. %1</source>
        <translation>the tip chord of panel %1</translation>
    </message>
    <message>
        <source>úkos náběžné hrany úseku č. %1</source>
        <translation>the leading edge sweep of panel %1</translation>
    </message>
    <message>
        <source>rozpětí eliptického křídla</source>
        <translation>the elliptical wing&apos;s span</translation>
    </message>
    <message>
        <source>hloubku eliptického křídla u kořene</source>
        <translation>the elliptical wing&apos;s root chord</translation>
    </message>
    <message>
        <source>plochu křídla</source>
        <translation>the wing area</translation>
    </message>
    <message>
        <source>rozpětí křídla</source>
        <translation>the wing&apos;s span</translation>
    </message>
    <message>
        <source>šířku trupu</source>
        <translation>the fuselage width</translation>
    </message>
    <message>
        <source>plochu VOP</source>
        <translation>the tailplane area</translation>
    </message>
    <message>
        <source>hmotnost modelu</source>
        <translation>the model&apos;s mass</translation>
    </message>
    <message>
        <source>SAT leží %1 mm od osy modelu, její náběžná hrana %2 mm za náběžnou hranou kořene.</source>
        <translation>The MAC lies %1 mm from the model&apos;s axis, its leading edge %2 mm behind the root&apos;s leading edge.</translation>
    </message>
    <message>
        <source>Na plochu křídla %1 dm²</source>
        <translation>On the wing area of %1 dm²</translation>
    </message>
    <message>
        <source>Na křídlo mimo trup %1 dm²</source>
        <translation>On the wing outside fuselage %1 dm²</translation>
    </message>
    <message>
        <source>Na celkovou nosnou plochu %1 dm²</source>
        <translation>On the total lifting area %1 dm²</translation>
    </message>
    <message>
        <source>Model je dvouplošník; program počítá plochu jednoho křídla. Zadejte horní a dolní křídlo každé zvlášť.</source>
        <translation>The model is a biplane; the program calculates the area of one wing. Enter the upper and the lower wing each on its own.</translation>
    </message>
    <message>
        <source>Křídlo modelu má více úseků, než kolik jich okno pojme.</source>
        <translation>The model&apos;s wing has more panels than the window holds.</translation>
    </message>
</context>
</TS>
