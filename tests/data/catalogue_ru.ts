<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Known texts for the tests of the catalogue's reader (test_qm_catalogue.cpp); lrelease
     makes catalogue_ru.qm of it in the tests' build folder. -->
<TS version="2.1" language="ru_RU">
<context>
    <name>Sample</name>
    <message>
        <source>The unit is ready.</source>
        <translation>Устройство готово.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>verb</comment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>state</comment>
        <translation>Открыто</translation>
    </message>
    <message numerus="yes">
        <source>%n units done</source>
        <translation>
            <numerusform>%n устройство готово</numerusform>
            <numerusform>%n устройства готовы</numerusform>
            <numerusform>%n устройств готово</numerusform>
        </translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Улыбка 😀</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>The unit is ready.</source>
        <translation>Прибор готов.</translation>
    </message>
</context>
</TS>
