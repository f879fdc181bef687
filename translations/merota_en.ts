<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>merota</name>
    <message>
        <source>Konstanta motoru kv musí být větší než nula.</source>
        <translation>The motor&apos;s kv must be greater than zero.</translation>
    </message>
    <message>
        <source>Napětí musí být větší než nula.</source>
        <translation>The voltage must be greater than zero.</translation>
    </message>
    <message>
        <source>Počet článků musí být alespoň 1.</source>
        <translation>The number of cells must be at least 1.</translation>
    </message>
    <message>
        <source>Činitel zatížení musí být větší než nula a nejvýše 1.</source>
        <translation>The load factor must be greater than zero and at most 1.</translation>
    </message>
    <message>
        <source>Otáčky vrtule musí být větší než nula.</source>
        <translation>The propeller&apos;s rpm must be greater than zero.</translation>
    </message>
    <message>
        <source>Rychlost stoupání musí být větší než nula.</source>
        <translation>The pitch speed must be greater than zero.</translation>
    </message>
    <message>
        <source>Stoupání vrtule musí být větší než nula.</source>
        <translation>The propeller&apos;s pitch must be greater than zero.</translation>
    </message>
    <message>
        <source>Modul ozubení musí být větší než nula.</source>
        <translation>The gears&apos; module must be greater than zero.</translation>
    </message>
    <message>
        <source>Diametrální rozteč (DP) musí být větší než nula.</source>
        <translation>The diametral pitch (DP) must be greater than zero.</translation>
    </message>
    <message>
        <source>Počet zubů pastorku musí být od %1 do %2.</source>
        <translation>The pinion&apos;s tooth count must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Největší počet zubů pastorku je menší než nejmenší; rozsah je prázdný.</source>
        <translation>The pinion&apos;s largest tooth count is below its smallest; the range is empty.</translation>
    </message>
    <message>
        <source>Počet zubů velkého kola musí být od %1 do %2.</source>
        <translation>The spur gear&apos;s tooth count must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Největší počet zubů velkého kola je menší než nejmenší; rozsah je prázdný.</source>
        <translation>The spur gear&apos;s largest tooth count is below its smallest; the range is empty.</translation>
    </message>
    <message>
        <source>Účinnost převodu musí být větší než nula a nejvýše 1.</source>
        <translation>The gear efficiency must be greater than zero and at most 1.</translation>
    </message>
    <message>
        <source>Počet nabízených dvojic musí být od 1 do %1.</source>
        <translation>The number of pairs to offer must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Otáčky pod zatížením jsou odhad (činitel zatížení × kv × napětí); skutečné otáčky závisí na vrtuli, regulátoru a akumulátoru. Ověřte je otáčkoměrem.</source>
        <translation>The loaded rpm is an estimate (load factor × kv × voltage); the real rpm depends on the propeller, the speed controller and the battery. Check it with a tachometer.</translation>
    </message>
    <message>
        <source>Převodový poměr je menší než 1: vrtule by se točila rychleji než motor (převod do rychla).</source>
        <translation>The gear ratio is below 1: the propeller would turn faster than the motor (a step-up drive).</translation>
    </message>
    <message>
        <source>Zadané rozsahy zubů dávají méně různých převodových poměrů, než kolik dvojic se má nabídnout.</source>
        <translation>The tooth ranges entered give fewer different gear ratios than the number of pairs to offer.</translation>
    </message>
    <message>
        <source>žádný</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>merota::TMerotaWindow</name>
    <message>
        <source>Merota %1 &quot;Výpočet převodového poměru&quot;</source>
        <translation>Merota %1 &quot;Gear ratio&quot;</translation>
    </message>
    <message>
        <source>
         Jak spočítat převod.

       Zadejte konstantu motoru kv (otáčky na volt)
     a napětí, nebo počet článků akumulátoru (3,7 V
     na článek). Otáčky motoru pod zatížením odhadne
     program jako činitel zatížení × kv × napětí;
     obvyklý činitel 0,85 je zkušenost, ne fyzikální
     zákon. Otáčky ověřte otáčkoměrem.
       Cílem jsou otáčky vrtule, nebo rychlost stoupání
     se stoupáním vrtule v palcích.

         Ozubená kola.

       Zvolte velikost zubů (modul v mm, nebo DP, počet
     zubů na palec roztečného průměru; DP = 25,4 / m)
     a rozsahy počtu zubů pastorku a velkého kola.
       Po stisknutí „Výpočet“ ukáže program přesný
     převodový poměr G = otáčky motoru / otáčky vrtule
     a dvojice kol, které se mu blíží nejvíce: jejich
     poměr, odchylku, společného dělitele počtů zubů
     (dvojice bez společného dělitele se opotřebují
     rovnoměrněji), osovou vzdálenost a výsledné otáčky.
       Násobek momentu je poměr × účinnost převodu.

        Hodně úspěchů při stavbě a létání!
</source>
        <translation>
         Working out the gear ratio.

       Enter the motor&apos;s kv (rpm per volt) and the
     voltage, or the number of battery cells (3.7 V
     per cell). The program estimates the motor&apos;s
     loaded rpm as load factor × kv × voltage; the
     usual factor of 0.85 is experience, not a law of
     physics. Check the rpm with a tachometer.
       The target is the propeller&apos;s rpm, or a pitch
     speed with the propeller&apos;s pitch in inches.

         Gears.

       Choose the tooth size (module in mm, or DP, teeth
     per inch of pitch diameter; DP = 25.4 / m) and
     the ranges of tooth counts of pinion and spur.
       On “Calculate” the program shows the exact
     gear ratio G = motor rpm / propeller rpm and the
     pairs of gears that come nearest to it: their
     ratio, error, the common factor of the tooth
     counts (pairs without a common factor wear more
     evenly), centre distance and resulting rpm.
       The torque factor is the ratio × gear efficiency.

        Good luck with building and flying!
</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Konstanta motoru kv</source>
        <translation>Motor&apos;s kv</translation>
    </message>
    <message>
        <source>ot./min/V</source>
        <translation>rpm/V</translation>
    </message>
    <message>
        <source>Počet článků</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>× 3,7 V</source>
        <translation>× 3.7 V</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Činitel zatížení</source>
        <translation>Load factor</translation>
    </message>
    <message>
        <source>odhad, obvykle 0,85</source>
        <translation>estimate, usually 0.85</translation>
    </message>
    <message>
        <source>Cíl</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Otáčky vrtule</source>
        <translation>Propeller rpm</translation>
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
        <source>Stoupání vrtule</source>
        <translation>Propeller pitch</translation>
    </message>
    <message>
        <source>Ozubená kola</source>
        <translation>Gears</translation>
    </message>
    <message>
        <source>Velikost zubů</source>
        <translation>Tooth size</translation>
    </message>
    <message>
        <source>modul %1 mm</source>
        <translation>module %1 mm</translation>
    </message>
    <message>
        <source>DP %1</source>
        <translation>DP %1</translation>
    </message>
    <message>
        <source>Pastorek: zubů od</source>
        <translation>Pinion: teeth from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Velké kolo: zubů od</source>
        <translation>Spur: teeth from</translation>
    </message>
    <message>
        <source>Účinnost převodu</source>
        <translation>Gear efficiency</translation>
    </message>
    <message>
        <source>Nabídnout dvojic</source>
        <translation>Pairs to offer</translation>
    </message>
    <message>
        <source>nejvýše 50</source>
        <translation>at most 50</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Převodový poměr G</source>
        <translation>Gear ratio G</translation>
    </message>
    <message>
        <source>Násobek momentu</source>
        <translation>Torque factor</translation>
    </message>
    <message>
        <source>Otáčky motoru</source>
        <translation>Motor rpm</translation>
    </message>
    <message>
        <source>Nejlepší dvojice ozubených kol</source>
        <translation>Best pairs of gears</translation>
    </message>
    <message>
        <source>Pastorek/kolo</source>
        <translation>Pinion/spur</translation>
    </message>
    <message>
        <source>Poměr</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Odchylka %</source>
        <translation>Error %</translation>
    </message>
    <message>
        <source>Společný dělitel</source>
        <translation>Common factor</translation>
    </message>
    <message>
        <source>Osová vzdál. mm</source>
        <translation>Centre dist. mm</translation>
    </message>
    <message>
        <source>Rychl. stoupání km/h</source>
        <translation>Pitch speed km/h</translation>
    </message>
    <message>
        <source>Poznámky k výsledkům</source>
        <translation>Notes on the results</translation>
    </message>
    <message>
        <source>Konstanta motoru kv, ot./min/V</source>
        <translation>Motor&apos;s kv, rpm per volt</translation>
    </message>
    <message>
        <source>Počet článků akumulátoru, 3,7 V na článek</source>
        <translation>Number of battery cells, 3.7 V per cell</translation>
    </message>
    <message>
        <source>Napětí, V</source>
        <translation>Voltage, V</translation>
    </message>
    <message>
        <source>Otáčky pod zatížením jsou činitel × kv × napětí; obvykle 0,85.</source>
        <translation>The loaded rpm is the factor × kv × voltage; usually 0.85.</translation>
    </message>
    <message>
        <source>Otáčky vrtule, ot./min</source>
        <translation>Propeller rpm</translation>
    </message>
    <message>
        <source>Rychlost stoupání, km/h</source>
        <translation>Pitch speed, km/h</translation>
    </message>
    <message>
        <source>Stoupání vrtule, in</source>
        <translation>Propeller pitch, in</translation>
    </message>
    <message>
        <source>Velikost zubů, modul nebo DP</source>
        <translation>Tooth size, module or DP</translation>
    </message>
    <message>
        <source>Nejmenší počet zubů pastorku</source>
        <translation>Pinion&apos;s smallest tooth count</translation>
    </message>
    <message>
        <source>Největší počet zubů pastorku</source>
        <translation>Pinion&apos;s largest tooth count</translation>
    </message>
    <message>
        <source>Nejmenší počet zubů velkého kola</source>
        <translation>Spur gear&apos;s smallest tooth count</translation>
    </message>
    <message>
        <source>Největší počet zubů velkého kola</source>
        <translation>Spur gear&apos;s largest tooth count</translation>
    </message>
    <message>
        <source>Kolik dvojic kol nabídnout</source>
        <translation>How many pairs of gears to offer</translation>
    </message>
    <message>
        <source>konstantu motoru kv</source>
        <translation>the motor&apos;s kv</translation>
    </message>
    <message>
        <source>počet článků</source>
        <translation>the number of cells</translation>
    </message>
    <message>
        <source>napětí</source>
        <translation>the voltage</translation>
    </message>
    <message>
        <source>činitel zatížení</source>
        <translation>the load factor</translation>
    </message>
    <message>
        <source>otáčky vrtule</source>
        <translation>the propeller&apos;s rpm</translation>
    </message>
    <message>
        <source>rychlost stoupání</source>
        <translation>the pitch speed</translation>
    </message>
    <message>
        <source>stoupání vrtule</source>
        <translation>the propeller&apos;s pitch</translation>
    </message>
    <message>
        <source>nejmenší počet zubů pastorku</source>
        <translation>the pinion&apos;s smallest tooth count</translation>
    </message>
    <message>
        <source>největší počet zubů pastorku</source>
        <translation>the pinion&apos;s largest tooth count</translation>
    </message>
    <message>
        <source>nejmenší počet zubů velkého kola</source>
        <translation>the spur gear&apos;s smallest tooth count</translation>
    </message>
    <message>
        <source>největší počet zubů velkého kola</source>
        <translation>the spur gear&apos;s largest tooth count</translation>
    </message>
    <message>
        <source>účinnost převodu</source>
        <translation>the gear efficiency</translation>
    </message>
    <message>
        <source>počet nabízených dvojic</source>
        <translation>the number of pairs to offer</translation>
    </message>
    <message>
        <source>Napětí %1 V, modul %2 mm.</source>
        <translation>Voltage %1 V, module %2 mm.</translation>
    </message>
</context>
</TS>
