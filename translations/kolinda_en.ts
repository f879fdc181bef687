<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>kolinda</name>
    <message>
        <source>Počet listů vrtule musí být 2, 3 nebo 4.</source>
        <translation>The propeller must have 2, 3 or 4 blades.</translation>
    </message>
    <message>
        <source>Zadejte rozměr vrtule, například „10x6“ nebo „1047“.</source>
        <translation>Enter the propeller size, for example “10x6” or “1047”.</translation>
    </message>
    <message>
        <source>V zápisu „%1“ chybí znak „x“ mezi průměrem a stoupáním.</source>
        <translation>The size “%1” lacks the “x” between the diameter and the pitch.</translation>
    </message>
    <message>
        <source>Zkrácený zápis „%1“ musí mít čtyři číslice, například „1047“.</source>
        <translation>The packed code “%1” must have four digits, for example “1047”.</translation>
    </message>
    <message>
        <source>Zápis „%1“ má příliš mnoho částí; zapište průměr × stoupání, případně × počet listů.</source>
        <translation>The size “%1” has too many parts; write diameter × pitch, or × the number of blades as well.</translation>
    </message>
    <message>
        <source>Před znakem „x“ chybí průměr.</source>
        <translation>The diameter before the “x” is missing.</translation>
    </message>
    <message>
        <source>Za znakem „x“ chybí stoupání.</source>
        <translation>The pitch after the “x” is missing.</translation>
    </message>
    <message>
        <source>Za druhým znakem „x“ chybí počet listů.</source>
        <translation>The number of blades after the second “x” is missing.</translation>
    </message>
    <message>
        <source>Průměr „%1“ není číslo.</source>
        <translation>The diameter “%1” is not a number.</translation>
    </message>
    <message>
        <source>Stoupání „%1“ není číslo.</source>
        <translation>The pitch “%1” is not a number.</translation>
    </message>
    <message>
        <source>Číslo „%1“ je příliš velké.</source>
        <translation>The number “%1” is too large.</translation>
    </message>
    <message>
        <source>Jednotka „%1“ není známá; napište „in“, „mm“ nebo „cm“.</source>
        <translation>The unit “%1” is not known; write “in”, “mm” or “cm”.</translation>
    </message>
    <message>
        <source>Průměr a stoupání zapište ve stejné jednotce.</source>
        <translation>Write the diameter and the pitch in the same unit.</translation>
    </message>
    <message>
        <source>Počet listů „%1“ musí být 2, 3 nebo 4.</source>
        <translation>The number of blades “%1” must be 2, 3 or 4.</translation>
    </message>
    <message>
        <source>Průměr vrtule musí být větší než nula.</source>
        <translation>The propeller&apos;s diameter must be greater than zero.</translation>
    </message>
    <message>
        <source>Stoupání vrtule musí být větší než nula.</source>
        <translation>The propeller&apos;s pitch must be greater than zero.</translation>
    </message>
    <message>
        <source>Zkrácený zápis čtou výrobci dvojím způsobem. Program nabízí čtení podle obvyklého poměru stoupání k průměru; ověřte je v údajích výrobce.</source>
        <translation>Makers read a packed code in two ways. The program offers the reading by the usual ratio of pitch to diameter; check it against the maker&apos;s data.</translation>
    </message>
    <message>
        <source>zapsaný rozměr</source>
        <translation>size as written</translation>
    </message>
    <message>
        <source>průměr i stoupání v desetinách palce</source>
        <translation>diameter and pitch in tenths of an inch</translation>
    </message>
    <message>
        <source>průměr v celých palcích, stoupání v desetinách</source>
        <translation>diameter in whole inches, pitch in tenths</translation>
    </message>
    <message>
        <source>Průměr nové vrtule musí být větší než nula.</source>
        <translation>The new propeller&apos;s diameter must be greater than zero.</translation>
    </message>
    <message>
        <source>Stoupání nové vrtule musí být větší než nula.</source>
        <translation>The new propeller&apos;s pitch must be greater than zero.</translation>
    </message>
    <message>
        <source>Počet listů nové vrtule musí být 2, 3 nebo 4.</source>
        <translation>The new propeller must have 2, 3 or 4 blades.</translation>
    </message>
    <message>
        <source>Otáčky musí být větší než nula.</source>
        <translation>The rpm must be greater than zero.</translation>
    </message>
    <message>
        <source>Poloměr musí být větší než nula.</source>
        <translation>The radius must be greater than zero.</translation>
    </message>
    <message>
        <source>Součinitel zatížení vrtule</source>
        <translation>Propeller load factor</translation>
    </message>
    <message>
        <source>Součinitel zatížení s vlivem počtu listů</source>
        <translation>Load factor with the blade count</translation>
    </message>
    <message>
        <source>Výkon (P ∝ D⁴·H·n³)</source>
        <translation>Power (P ∝ D⁴·H·n³)</translation>
    </message>
    <message>
        <source>Výkon s vlivem počtu listů</source>
        <translation>Power with the blade count</translation>
    </message>
    <message>
        <source>Pravidla přepočtu jsou zkušenostní, ne fyzikální zákon: skutečné zatížení motoru závisí i na tvaru a profilu listů. Výsledek ověřte měřením proudu a otáček.</source>
        <translation>The conversion rules are experience, not a law of physics: the motor&apos;s real load also depends on the blades&apos; shape and section. Check the result by measuring the current and the rpm.</translation>
    </message>
    <message>
        <source>Vypočtený počet listů je jen míra zatížení; vrtule má celý počet listů, zvolte nejbližší a upravte průměr nebo stoupání.</source>
        <translation>The blade count calculated is only a measure of the load; a propeller has a whole number of blades, so choose the nearest and adjust the diameter or the pitch.</translation>
    </message>
    <message>
        <source>Místo měření musí ležet na listu: více než 0 % a nejvýše 100 % poloměru vrtule.</source>
        <translation>The measuring station must lie on the blade: more than 0 % and at most 100 % of the propeller&apos;s radius.</translation>
    </message>
    <message>
        <source>Úhel listu musí být větší než 0° a menší než 90°.</source>
        <translation>The blade angle must be greater than 0° and less than 90°.</translation>
    </message>
    <message>
        <source>Rychlost stoupání je rychlost vrtule bez skluzu; model letí pomaleji.</source>
        <translation>The pitch speed is the speed of a propeller without slip; the model flies slower.</translation>
    </message>
    <message>
        <source>Obvodová rychlost je vyšší než 180 m/s: vrtule bude hlučná a ztratí účinnost. Mez 180 m/s je zkušenostní, ne fyzikální.</source>
        <translation>The tip speed is above 180 m/s: the propeller will be loud and lose efficiency. The limit of 180 m/s is experience, not physics.</translation>
    </message>
</context>
<context>
    <name>kolinda::TKolindaWindow</name>
    <message>
        <source>Kolinda %1 &quot;Přepočet rozměrů vrtule&quot;</source>
        <translation>Kolinda %1 &quot;Propeller size conversion&quot;</translation>
    </message>
    <message>
        <source>
         Jak zadat vrtuli.

       Rozměr zapište jako průměr × stoupání v palcích:
     „10x6“, „10×4,5“ nebo „10 x 4.5“; v milimetrech
     či centimetrech s jednotkou: „254x152 mm“. Třetí
     číslo je počet listů: „9x6x3“.
       Zkrácený zápis čtyř číslic („5046“, „1047“) čtou
     výrobci dvojím způsobem: v desetinách palce
     (5046 = 5 × 4,6 in) nebo v celých palcích průměru
     (1047 = 10 × 4,7 in). Program ukáže obě čtení
     a předvybere obvyklejší; zvolte to, které uvádí
     výrobce vaší vrtule.

         Co program spočítá.

       Po stisknutí „Výpočet“ ukáže průměr a stoupání
     v palcích, milimetrech a centimetrech (1 in je
     přesně 25,4 mm), úhel listu v místě měření
     (obvykle 75 % poloměru) a ze zadaných otáček
     rychlost stoupání a obvodovou rychlost konce listu.
       Z naměřeného úhlu listu na známém poloměru
     dopočítá stoupání.

         Náhradní vrtule.

       Zadejte nový počet listů a jeden z rozměrů nové
     vrtule a zvolte, co se má dopočítat. Tabulka ukáže
     výsledek každého pravidla, kterým modeláři
     zachovávají zatížení motoru, a rozptyl mezi nimi.
     Volba „nic“ porovná úplně zadanou novou vrtuli
     a se zadanými otáčkami ukáže otáčky nové vrtule
     při stejném výkonu motoru.
       Pravidla jsou zkušenost modelářů, ne fyzikální
     zákon; výsledek ověřte měřením proudu a otáček.

        Hodně úspěchů při stavbě a létání!
</source>
        <translation>
         Entering the propeller.

       Write the size as diameter × pitch in inches:
     “10x6”, “10×4.5” or “10 x 4.5”; in millimetres
     or centimetres with the unit: “254x152 mm”. A third
     number is the number of blades: “9x6x3”.
       Makers read a packed code of four digits (“5046”,
     “1047”) in two ways: in tenths of an inch
     (5046 = 5 × 4.6 in) or in whole inches of diameter
     (1047 = 10 × 4.7 in). The program shows both
     readings and preselects the more usual one; choose
     the one your propeller&apos;s maker gives.

         What the program calculates.

       On “Calculate” it shows the diameter and the pitch
     in inches, millimetres and centimetres (1 in is
     exactly 25.4 mm), the blade angle at the measuring
     station (usually 75 % of the radius) and, from the
     rpm entered, the pitch speed and the blade tip speed.
       From a blade angle measured at a known radius
     it works out the pitch.

         Equivalent propeller.

       Enter the new blade count and one dimension of the
     new propeller and choose what is to be solved for.
     The table shows the result of each rule modellers
     use to keep the motor&apos;s load, and their spread.
     The choice “none” compares a new propeller entered
     in full and, with the rpm entered, shows the new
     propeller&apos;s rpm at the same motor power.
       The rules are modellers&apos; experience, not a law of
     physics; check the result by measuring the current
     and the rpm.

        Good luck with building and flying!
</translation>
    </message>
    <message>
        <source>Vrtule</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>Rozměr vrtule (průměr × stoupání)</source>
        <translation>Propeller size (diameter × pitch)</translation>
    </message>
    <message>
        <source>např. 10x6, 1047</source>
        <translation>e.g. 10x6, 1047</translation>
    </message>
    <message>
        <source>Počet listů</source>
        <translation>Blades</translation>
    </message>
    <message>
        <source>2, 3 nebo 4</source>
        <translation>2, 3 or 4</translation>
    </message>
    <message>
        <source>Čtení zápisu</source>
        <translation>Reading of the size</translation>
    </message>
    <message>
        <source>Rozměry vrtule</source>
        <translation>Propeller dimensions</translation>
    </message>
    <message>
        <source>Průměr</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Stoupání</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Úhel listu</source>
        <translation>Blade angle</translation>
    </message>
    <message>
        <source>Místo měření</source>
        <translation>Measured at</translation>
    </message>
    <message>
        <source>% poloměru, tj.</source>
        <translation>% of radius, i.e.</translation>
    </message>
    <message>
        <source>Úhel listu β</source>
        <translation>Blade angle β</translation>
    </message>
    <message>
        <source>Naměřený úhel</source>
        <translation>Measured angle</translation>
    </message>
    <message>
        <source>° na poloměru</source>
        <translation>° at radius</translation>
    </message>
    <message>
        <source>Stoupání H</source>
        <translation>Pitch H</translation>
    </message>
    <message>
        <source>Otáčky a rychlosti</source>
        <translation>Rpm and speeds</translation>
    </message>
    <message>
        <source>Otáčky</source>
        <translation>Rpm</translation>
    </message>
    <message>
        <source>ot./min</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Rychlost stoupání</source>
        <translation>Pitch speed</translation>
    </message>
    <message>
        <source>Obvodová rychlost</source>
        <translation>Tip speed</translation>
    </message>
    <message>
        <source>Náhradní vrtule</source>
        <translation>Equivalent propeller</translation>
    </message>
    <message>
        <source>Nový počet listů</source>
        <translation>New blade count</translation>
    </message>
    <message>
        <source>Nový průměr</source>
        <translation>New diameter</translation>
    </message>
    <message>
        <source>Nové stoupání</source>
        <translation>New pitch</translation>
    </message>
    <message>
        <source>Dopočítat</source>
        <translation>Solve for</translation>
    </message>
    <message>
        <source>průměr</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>stoupání</source>
        <translation>pitch</translation>
    </message>
    <message>
        <source>počet listů</source>
        <translation>blades</translation>
    </message>
    <message>
        <source>nic, porovnat</source>
        <translation>none, compare</translation>
    </message>
    <message>
        <source>Pravidlo</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Známá vrtule</source>
        <translation>Known prop</translation>
    </message>
    <message>
        <source>Nová vrtule</source>
        <translation>New prop</translation>
    </message>
    <message>
        <source>Dopočteno</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Odchylka %</source>
        <translation>Deviation %</translation>
    </message>
    <message>
        <source>Nové otáčky</source>
        <translation>New rpm</translation>
    </message>
    <message>
        <source>Rozptyl pravidel</source>
        <translation>Rules&apos; spread</translation>
    </message>
    <message>
        <source>Pravidla jsou zkušenost modelářů, ne fyzikální zákon.</source>
        <translation>The rules are modellers&apos; experience, not a law of physics.</translation>
    </message>
    <message>
        <source>Poznámky k výsledkům</source>
        <translation>Notes on the results</translation>
    </message>
    <message>
        <source>Rozměr vrtule, průměr × stoupání</source>
        <translation>Propeller size, diameter × pitch</translation>
    </message>
    <message>
        <source>Například 10x6, 10×4,5, 254x152 mm nebo zkrácený zápis 1047.</source>
        <translation>For example 10x6, 10×4.5, 254x152 mm or the packed code 1047.</translation>
    </message>
    <message>
        <source>Počet listů vrtule</source>
        <translation>Number of blades of the propeller</translation>
    </message>
    <message>
        <source>Místo měření úhlu listu, % poloměru</source>
        <translation>Station where the blade angle is measured, % of the radius</translation>
    </message>
    <message>
        <source>Naměřený úhel listu, °</source>
        <translation>Measured blade angle, °</translation>
    </message>
    <message>
        <source>Poloměr, na kterém byl úhel naměřen, mm</source>
        <translation>Radius at which the angle was measured, mm</translation>
    </message>
    <message>
        <source>Otáčky vrtule, ot./min</source>
        <translation>Propeller rpm</translation>
    </message>
    <message>
        <source>Počet listů nové vrtule</source>
        <translation>Number of blades of the new propeller</translation>
    </message>
    <message>
        <source>Průměr nové vrtule, in</source>
        <translation>New propeller&apos;s diameter, in</translation>
    </message>
    <message>
        <source>Stoupání nové vrtule, in</source>
        <translation>New propeller&apos;s pitch, in</translation>
    </message>
    <message>
        <source>Náhradní vrtule podle jednotlivých pravidel</source>
        <translation>The equivalent propeller by each rule</translation>
    </message>
    <message>
        <source>%1 in (%2)</source>
        <translation>%1 in (%2)</translation>
    </message>
    <message>
        <source>Zadejte rozměr vrtule.</source>
        <translation>Enter the propeller size.</translation>
    </message>
    <message>
        <source>počet listů vrtule</source>
        <translation>the propeller&apos;s number of blades</translation>
    </message>
    <message>
        <source>místo měření úhlu listu</source>
        <translation>the station where the blade angle is measured</translation>
    </message>
    <message>
        <source>naměřený úhel listu</source>
        <translation>the measured blade angle</translation>
    </message>
    <message>
        <source>poloměr, na kterém byl úhel naměřen</source>
        <translation>the radius at which the angle was measured</translation>
    </message>
    <message>
        <source>otáčky vrtule</source>
        <translation>the propeller&apos;s rpm</translation>
    </message>
    <message>
        <source>počet listů nové vrtule</source>
        <translation>the new propeller&apos;s number of blades</translation>
    </message>
    <message>
        <source>průměr nové vrtule</source>
        <translation>the new propeller&apos;s diameter</translation>
    </message>
    <message>
        <source>stoupání nové vrtule</source>
        <translation>the new propeller&apos;s pitch</translation>
    </message>
    <message>
        <source>nelze</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Průměr in</source>
        <translation>Diameter in</translation>
    </message>
    <message>
        <source>Stoupání in</source>
        <translation>Pitch in</translation>
    </message>
    <message>
        <source>in, tj. %1 %</source>
        <translation>in, i.e. %1 %</translation>
    </message>
    <message>
        <source>listu, tj. %1 %</source>
        <translation>blades, i.e. %1 %</translation>
    </message>
    <message>
        <source>procentního bodu odchylky</source>
        <translation>percentage points of deviation</translation>
    </message>
</context>
</TS>
