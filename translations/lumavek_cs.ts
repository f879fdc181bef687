<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
<context>
    <name>lumavek::ui::DrawingWindow</name>
    <message numerus="yes">
        <source>Šablona se vytiskne na %n listů papíru. Tisknout?</source>
        <translation>
            <numerusform>Šablona se vytiskne na %n list papíru. Tisknout?</numerusform>
            <numerusform>Šablona se vytiskne na %n listy papíru. Tisknout?</numerusform>
            <numerusform>Šablona se vytiskne na %n listů papíru. Tisknout?</numerusform>
        </translation>
    </message>
</context>
</TS>
