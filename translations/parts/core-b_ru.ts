<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AreaReader</name>
    <message>
        <source>the unit sent %1 of %2 bytes</source>
        <translation>устройство передало %1 байт из %2</translation>
    </message>
    <message>
        <source>The unit was lost while reading the %1 at %2: %3</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;; %3 is why</extracomment>
        <translation>Связь с устройством потеряна при чтении памяти %1 по адресу %2: %3</translation>
    </message>
    <message>
        <source>The unit refuses to be read: its %1 cannot be read (from %2; read-out protection is on): %3</source>
        <translation>Устройство не даёт себя прочитать: память %1 не читается (начиная с адреса %2; включена защита от чтения): %3</translation>
    </message>
    <message>
        <source>The unit refuses to be read: its %1 cannot be read (from %2; read-out protection may be on): %3</source>
        <translation>Устройство не даёт себя прочитать: память %1 не читается (начиная с адреса %2; возможно, включена защита от чтения): %3</translation>
    </message>
    <message>
        <source>Reading the %1 failed at %2: %3</source>
        <translation>Ошибка чтения памяти %1 по адресу %2: %3</translation>
    </message>
</context>
<context>
    <name>BackupAreas</name>
    <message>
        <source>The unit has no alternate setting %1.</source>
        <translation>У устройства нет альтернативной настройки %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 is not divided into sectors as the backup&apos;s area %2 to %3 is (a sector at %4).</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;</extracomment>
        <translation>Память %1 устройства разбита на секторы не так, как область резервной копии от %2 до %3 (сектор по адресу %4).</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 cannot be read at %2.</source>
        <translation>Память %1 устройства не читается по адресу %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 has no memory at %2, which the backup holds.</source>
        <translation>В памяти %1 устройства нет адреса %2, который есть в резервной копии.</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A memory the unit has no name for</extracomment>
        <translation>без названия</translation>
    </message>
    <message>
        <source>%1 (alternate setting %2)</source>
        <extracomment>%1 is the memory&apos;s name as the unit gives it (&quot;External Flash&quot;), %2 the number of its alternate setting</extracomment>
        <translation>%1 (альтернативная настройка %2)</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>a memory of the unit</comment>
        <extracomment>A memory of the unit, as in: Selecting the External Flash (alternate setting 1) failed</extracomment>
        <translation>память %1</translation>
    </message>
</context>
<context>
    <name>BackupCheck</name>
    <message>
        <source>The backup&apos;s file %1 cannot be read (%2).</source>
        <translation>Файл резервной копии %1 не читается (%2).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is larger than what it stands for (%2 bytes).</source>
        <translation>Файл резервной копии %1 больше области, которую он хранит (%2 байт).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be opened (%2).</source>
        <translation>Файл резервной копии %1 не открывается (%2).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is missing: the folder holds no complete backup.</source>
        <translation>Нет файла резервной копии %1: в папке нет полной резервной копии.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is damaged: %2.</source>
        <extracomment>%2 says what is wrong with the manifest</extracomment>
        <translation>Файл резервной копии %1 повреждён: %2.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is missing.</source>
        <translation>Нет файла резервной копии %1.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 does not fit its manifest: %2.</source>
        <translation>Файл резервной копии %1 не соответствует манифесту: %2.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is damaged: its SHA-256 is not the one in %2.</source>
        <translation>Файл резервной копии %1 повреждён: его SHA-256 не совпадает с указанным в %2.</translation>
    </message>
</context>
<context>
    <name>BackupManifest</name>
    <message>
        <source>the manifest</source>
        <extracomment>The manifest as a whole, put in for %1 or %2 of the texts below: the manifest has no &quot;format&quot;</extracomment>
        <translation>манифесте</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <extracomment>%1 is a part of the manifest (&quot;the manifest&quot;, &quot;area 2&quot;, &quot;unit&quot;), %2 the key it misses</extracomment>
        <translation>в %1 нет ключа &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not text</source>
        <translation>в %2 &quot;%1&quot; — не текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a whole number from 0 to %3</source>
        <translation>в %2 &quot;%1&quot; — не целое число от 0 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a 32-bit 0x-hex address: %3</source>
        <translation>в %2 &quot;%1&quot; — не 32-битный шестнадцатеричный адрес вида 0x…: %3</translation>
    </message>
    <message>
        <source>&quot;model_id&quot; is not two hex bytes (&quot;88 77&quot;): %1</source>
        <translation>&quot;model_id&quot; — не два шестнадцатеричных байта (&quot;88 77&quot;): %1</translation>
    </message>
    <message>
        <source>area %1</source>
        <extracomment>One of the areas the manifest lists, counted from 1, put in as &quot;the manifest&quot; is: area 2 has no &quot;file&quot;</extracomment>
        <translation>области %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>описание %1 — не объект</translation>
    </message>
    <message>
        <source>%1 is empty or runs past the 32-bit address space</source>
        <translation>описание %1: область пуста или выходит за пределы 32-битного адресного пространства</translation>
    </message>
    <message>
        <source>%1 names a file outside the folder: %2</source>
        <translation>в %1 указан файл вне папки: %2</translation>
    </message>
    <message>
        <source>&quot;sha256&quot; of %1 is not 64 lower-case hex digits</source>
        <translation>в %1 &quot;sha256&quot; — не 64 шестнадцатеричные цифры в нижнем регистре</translation>
    </message>
    <message>
        <source>&quot;data&quot; of %1 is not a list</source>
        <translation>в %1 &quot;data&quot; — не список</translation>
    </message>
    <message>
        <source>&quot;data&quot; of %1 holds something other than [offset, length] pairs</source>
        <translation>в %1 ключ &quot;data&quot; содержит не только пары [offset, length]</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>это не объект JSON</translation>
    </message>
    <message>
        <source>its format is %1; this version reads format %2</source>
        <translation>его формат — %1, а эта версия читает формат %2</translation>
    </message>
    <message>
        <source>&quot;model&quot; is neither 1 nor 2</source>
        <translation>&quot;model&quot; — не 1 и не 2</translation>
    </message>
    <message>
        <source>&quot;unit&quot; is not an object</source>
        <translation>&quot;unit&quot; — не объект</translation>
    </message>
    <message>
        <source>&quot;areas&quot; is not a list of areas</source>
        <translation>&quot;areas&quot; — не список областей</translation>
    </message>
    <message>
        <source>two areas share the file %1</source>
        <translation>две области ссылаются на один и тот же файл %1</translation>
    </message>
    <message>
        <source>it is not valid JSON (byte %1)</source>
        <translation>это некорректный JSON (байт %1)</translation>
    </message>
    <message>
        <source>it is not valid JSON (a number is out of range)</source>
        <translation>это некорректный JSON (число вне допустимого диапазона)</translation>
    </message>
    <message>
        <source>it does not hold what a backup manifest holds</source>
        <translation>в нём нет того, что должно быть в манифесте резервной копии</translation>
    </message>
</context>
<context>
    <name>CameraDescription</name>
    <message>
        <source>%1 in the description</source>
        <translation>%1 в описании</translation>
    </message>
</context>
<context>
    <name>CameraFile</name>
    <message>
        <source>not a camera file: an XML document, but neither GPX nor KML (its root element is &lt;%1&gt;)</source>
        <translation>это не файл камер: документ XML, но не GPX и не KML (его корневой элемент — &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>not a camera file: its first line is neither the header IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor a point as longitude,latitude,name, and it is no GPX, KML or OV2 file</source>
        <translation>это не файл камер: его первая строка — не заголовок IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, не заголовок X,Y,TYPE,SPEED,DIRTYPE,DIRECTION и не точка вида долгота,широта,название, и это не файл GPX, KML или OV2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>CameraFileRead</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not read: it is larger than %2 bytes (%3 for each of the %4 rows the unit&apos;s database holds).</source>
        <translation>%1 не прочитан: он больше %2 байт (по %3 на каждую из %4 строк, которые вмещает база камер устройства).</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>it holds %1 rows; at most %2 are taken</source>
        <translation>строк в нём: %1, а принимается не более %2</translation>
    </message>
</context>
<context>
    <name>CameraImport</name>
    <message numerus="yes">
        <source>%n line skipped%1</source>
        <extracomment>%1 is empty or a list of the lines, as &quot; (a.txt line 3, line 5)&quot;</extracomment>
        <translation>
            <numerusform>%n строка пропущена%1</numerusform>
            <numerusform>%n строки пропущены%1</numerusform>
            <numerusform>%n строк пропущено%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped%1</source>
        <translation>
            <numerusform>%n строка пропущена%1</numerusform>
            <numerusform>%n строки пропущены%1</numerusform>
            <numerusform>%n строк пропущено%1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.%4</source>
        <extracomment>%1 rows added, %2 duplicates left out, %3 lines skipped; %4 the warnings, each on a line of its own</extracomment>
        <translation>%1, %2, %3.%4</translation>
    </message>
    <message numerus="yes">
        <source>%n row added</source>
        <translation>
            <numerusform>%n строка добавлена</numerusform>
            <numerusform>%n строки добавлены</numerusform>
            <numerusform>%n строк добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows added</source>
        <translation>
            <numerusform>%n строка добавлена</numerusform>
            <numerusform>%n строки добавлены</numerusform>
            <numerusform>%n строк добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate left out</source>
        <translation>
            <numerusform>%n дубликат не добавлен</numerusform>
            <numerusform>%n дубликата не добавлены</numerusform>
            <numerusform>%n дубликатов не добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates left out</source>
        <translation>
            <numerusform>%n дубликат не добавлен</numerusform>
            <numerusform>%n дубликата не добавлены</numerusform>
            <numerusform>%n дубликатов не добавлено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CameraValues</name>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value, as a column name (SPEED) or &quot;Speed Limit in the description&quot;</extracomment>
        <translation>%1: пустое значение</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1: не целое число</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: не число</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <extracomment>%2 is the range the value must be in, as &quot;0 to 255&quot;</extracomment>
        <translation>%1: вне допустимого диапазона (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>it holds %1 cameras; at most %2 are taken</source>
        <translation>камер в нём: %1, а принимается не более %2</translation>
    </message>
</context>
<context>
    <name>CameraXml</name>
    <message>
        <source>the document is not %1: its root element is &lt;%2&gt;</source>
        <extracomment>%1 is the format (GPX, KML), %2 the name of the document&apos;s root element</extracomment>
        <translation>документ — не %1: его корневой элемент — &lt;%2&gt;</translation>
    </message>
    <message>
        <source>line %1 holds bytes that are not UTF-8, as the document says it is: they are read as Latin-1 (Windows-1252)</source>
        <translation>в строке %1 есть байты не в UTF-8, хотя документ заявлен как UTF-8: они прочитаны как Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>line %1: the XML is not well-formed (%2)</source>
        <extracomment>%2 is the XML parser&apos;s own English description of the fault</extracomment>
        <translation>строка %1: некорректный XML (%2)</translation>
    </message>
</context>
<context>
    <name>CommunityText</name>
    <message numerus="yes">
        <source>%n field where 6 are expected</source>
        <translation>
            <numerusform>%n поле вместо 6 ожидаемых</numerusform>
            <numerusform>%n поля вместо 6 ожидаемых</numerusform>
            <numerusform>%n полей вместо 6 ожидаемых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where 6 are expected</source>
        <translation>
            <numerusform>%n поле вместо 6 ожидаемых</numerusform>
            <numerusform>%n поля вместо 6 ожидаемых</numerusform>
            <numerusform>%n полей вместо 6 ожидаемых</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION</source>
        <translation>строка %1 — не заголовок X,Y,TYPE,SPEED,DIRTYPE,DIRECTION</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>The database has %1 rows; at most %2 fit below the settings block at 0x00060000. No DFU file was made.</source>
        <translation>Строк в базе: %1, а ниже блока настроек по адресу 0x00060000 помещается не более %2. Файл DFU не создан.</translation>
    </message>
    <message>
        <source>Unable to create image from this file...</source>
        <translation>Не удалось создать образ из этого файла...</translation>
    </message>
    <message>
        <source>Unable to insert one element in the image...</source>
        <translation>Не удалось добавить элемент в образ...</translation>
    </message>
    <message>
        <source>Making DFU is not succesful!!</source>
        <translation>Создать файл DFU не удалось!</translation>
    </message>
</context>
<context>
    <name>ErasedExtents</name>
    <message>
        <source>its stretches of data overlap or are out of order at offset %1</source>
        <translation>его участки данных перекрываются или идут не по порядку на смещении %1</translation>
    </message>
    <message>
        <source>a stretch of data runs past the area&apos;s %1 bytes</source>
        <translation>участок данных выходит за пределы области размером %1 байт</translation>
    </message>
    <message>
        <source>it holds %1 bytes, fewer than its stretches of data need</source>
        <translation>в нём %1 байт — меньше, чем нужно его участкам данных</translation>
    </message>
    <message>
        <source>it holds %1 bytes, %2 more than its stretches of data</source>
        <translation>в нём %1 байт — на %2 больше, чем занимают его участки данных</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>the file ends early</source>
        <translation>файл обрывается раньше времени</translation>
    </message>
</context>
<context>
    <name>GarminCsv</name>
    <message>
        <source>a quote is not closed</source>
        <translation>кавычка не закрыта</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>после закрывающей кавычки идёт текст</translation>
    </message>
    <message numerus="yes">
        <source>%n field where 3 or 4 are expected</source>
        <translation>
            <numerusform>%n поле вместо ожидаемых 3 или 4</numerusform>
            <numerusform>%n поля вместо ожидаемых 3 или 4</numerusform>
            <numerusform>%n полей вместо ожидаемых 3 или 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where 3 or 4 are expected</source>
        <translation>
            <numerusform>%n поле вместо ожидаемых 3 или 4</numerusform>
            <numerusform>%n поля вместо ожидаемых 3 или 4</numerusform>
            <numerusform>%n полей вместо ожидаемых 3 или 4</numerusform>
        </translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
</context>
<context>
    <name>GpxFile</name>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is an attribute of the GPX file&apos;s point (lat, lon)</extracomment>
        <translation>нет атрибута %1</translation>
    </message>
</context>
<context>
    <name>KmlImport</name>
    <message>
        <source>the point has no coordinates</source>
        <translation>у точки нет координат</translation>
    </message>
    <message>
        <source>the coordinates hold more than one point</source>
        <translation>в координатах больше одной точки</translation>
    </message>
    <message>
        <source>the coordinates are not longitude,latitude</source>
        <translation>координаты не в виде долгота,широта</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>не точка</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>TYPE %1</source>
        <extracomment>TYPE is the database&apos;s column of camera types; %1 one value or a list of them</extracomment>
        <translation>TYPE %1</translation>
    </message>
    <message>
        <source>%1 other TYPEs</source>
        <extracomment>The legend&apos;s entry for the cameras of several TYPE values that share a colour</extracomment>
        <translation>другие TYPE: %1</translation>
    </message>
    <message>
        <source>user points</source>
        <translation>точки пользователя</translation>
    </message>
    <message>
        <source>no position</source>
        <extracomment>The legend&apos;s count of rows whose coordinates put them nowhere on the map</extracomment>
        <translation>без координат</translation>
    </message>
</context>
<context>
    <name>Ov2File</name>
    <message>
        <source>record of unknown type %1</source>
        <translation>запись неизвестного типа %1</translation>
    </message>
    <message>
        <source>record runs past the end of the file</source>
        <translation>запись выходит за конец файла</translation>
    </message>
    <message>
        <source>record length %1 is below %2</source>
        <translation>длина записи %1 меньше %2</translation>
    </message>
    <message>
        <source>block runs past the end of the file</source>
        <translation>блок выходит за конец файла</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>байт %1: %2</translation>
    </message>
    <message>
        <source>not an OV2 file (%1)</source>
        <translation>это не файл OV2 (%1)</translation>
    </message>
    <message>
        <source>%1; the rest of the file is not read</source>
        <translation>%1; остаток файла не прочитан</translation>
    </message>
</context>
<context>
    <name>SimBackend</name>
    <message>
        <source>The simulated unit %1 is not connected.</source>
        <translation>Имитируемое устройство %1 не подключено.</translation>
    </message>
</context>
<context>
    <name>SimFaultSpec</name>
    <message>
        <source>A fault is one of:
  vanish:PHASE[:N]            the unit vanishes (as if unplugged) at the N-th request of PHASE
  stop:PHASE[:N]              from the N-th request of PHASE on, the command in hand never
                              finishes (GETSTATUS answers dfuDNBUSY for ever)
  silent:PHASE[:N]            from the N-th request of PHASE on, the unit answers nothing
  error:ALT:FIRST-LAST        Set Address, erase and program commands touching FIRST..LAST
                              of alternate setting ALT end in dfuERROR (errTARGET)
  fail-upload:ALT:FIRST-LAST  uploads touching FIRST..LAST of alternate setting ALT stall
  short-upload:BYTES          uploads return at most BYTES bytes
  read-protected              read-out protection is on: Set Address and erase end in dfuERROR
                              (errVENDOR), uploads stall
PHASE is any, set-address, erase, program, upload or status. Requests are counted from the
program&apos;s start, the first is 1; N is 1 when left out. Numbers are decimal or 0x-hex.
</source>
        <extracomment>The words in capitals and the fault names (vanish, stop, ...) are what the user types: they stay</extracomment>
        <translation>Сбой задаётся одним из способов:
  vanish:PHASE[:N]            устройство пропадает (как будто его отключили) на N-м запросе фазы PHASE
  stop:PHASE[:N]              начиная с N-го запроса фазы PHASE текущая команда никогда
                              не завершается (GETSTATUS всё время отвечает dfuDNBUSY)
  silent:PHASE[:N]            начиная с N-го запроса фазы PHASE устройство ничего не отвечает
  error:ALT:FIRST-LAST        команды Set Address, стирания и записи, затрагивающие FIRST..LAST
                              альтернативной настройки ALT, заканчиваются в dfuERROR (errTARGET)
  fail-upload:ALT:FIRST-LAST  чтения (UPLOAD), затрагивающие FIRST..LAST альтернативной
                              настройки ALT, отклоняются (stall)
  short-upload:BYTES          чтение (UPLOAD) возвращает не больше BYTES байт
  read-protected              включена защита от чтения: Set Address и стирание заканчиваются
                              в dfuERROR (errVENDOR), чтения (UPLOAD) отклоняются (stall)
PHASE — одно из: any, set-address, erase, program, upload или status. Запросы считаются
с запуска программы, первый — 1; без N считается, что N = 1. Числа — десятичные или 0x-hex.
</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a 32-bit number</source>
        <extracomment>%1 names the field (N, ALT, BYTES), %2 is what the user typed there</extracomment>
        <translation>%1 «%2» — не 32-битное число</translation>
    </message>
    <message>
        <source>%1 takes PHASE[:N]</source>
        <translation>%1 принимает PHASE[:N]</translation>
    </message>
    <message>
        <source>unknown phase &quot;%1&quot;</source>
        <translation>неизвестная фаза «%1»</translation>
    </message>
    <message>
        <source>N counts from 1</source>
        <translation>N отсчитывается от 1</translation>
    </message>
    <message>
        <source>%1 takes ALT:FIRST-LAST</source>
        <translation>%1 принимает ALT:FIRST-LAST</translation>
    </message>
    <message>
        <source>ALT %1 is above 255</source>
        <translation>ALT %1 больше 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIRST-LAST</source>
        <translation>«%1» — не FIRST-LAST</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIRST-LAST of 32-bit numbers</source>
        <translation>«%1» — не FIRST-LAST из 32-битных чисел</translation>
    </message>
    <message>
        <source>FIRST is above LAST in &quot;%1&quot;</source>
        <translation>в «%1» FIRST больше LAST</translation>
    </message>
    <message>
        <source>short-upload takes BYTES</source>
        <translation>short-upload принимает BYTES</translation>
    </message>
    <message>
        <source>read-protected takes nothing more</source>
        <translation>у read-protected нет параметров</translation>
    </message>
    <message>
        <source>unknown fault &quot;%1&quot;</source>
        <translation>неизвестный сбой «%1»</translation>
    </message>
    <message>
        <source>bad fault &quot;%1&quot;: %2
%3</source>
        <extracomment>%1 is the fault as the user typed it, %2 why it is refused, %3 what a fault may look like</extracomment>
        <translation>неверно задан сбой «%1»: %2
%3</translation>
    </message>
</context>
<context>
    <name>SimFlash</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a flash image of %2 bytes</source>
        <translation>%1 — не образ флеш-памяти размером %2 байт</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>SimFolder</name>
    <message>
        <source>unknown model %1 for a new simulated unit (1 or 2)</source>
        <translation>неизвестная модель %1 для нового имитируемого устройства (1 или 2)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удалось создать %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не удалось проверить %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a simulated unit: %2 is missing</source>
        <translation>%1 — не имитируемое устройство: нет файла %2</translation>
    </message>
    <message>
        <source>%1 is not a simulated unit: it holds other files and no alt0.bin or alt1.bin</source>
        <translation>%1 — не имитируемое устройство: в папке другие файлы и нет ни alt0.bin, ни alt1.bin</translation>
    </message>
</context>
<context>
    <name>SimSetup</name>
    <message>
        <source>--sim-fault needs a simulated unit (--sim DIR)</source>
        <translation>для --sim-fault нужно имитируемое устройство (--sim DIR)</translation>
    </message>
    <message>
        <source>--sim-profile needs a simulated unit (--sim DIR)</source>
        <translation>для --sim-profile нужно имитируемое устройство (--sim DIR)</translation>
    </message>
    <message>
        <source>--sim-profile must be one of %1</source>
        <translation>--sim-profile должен быть одним из: %1</translation>
    </message>
    <message>
        <source>--sim-model must be 1 or 2</source>
        <translation>--sim-model должен быть 1 или 2</translation>
    </message>
    <message>
        <source>--sim-transfer-size must be 64 to 4096</source>
        <translation>--sim-transfer-size должен быть от 64 до 4096</translation>
    </message>
    <message>
        <source>%1 needs a number, not &quot;%2&quot;</source>
        <extracomment>%1 is an option (--sim-model), %2 what the user gave it</extracomment>
        <translation>для %1 нужно число, а не «%2»</translation>
    </message>
    <message>
        <source>--sim %1 is given twice: each simulated unit needs a folder of its own</source>
        <translation>--sim %1 указан дважды: каждому имитируемому устройству нужна своя папка</translation>
    </message>
    <message>
        <source>cannot open the simulated unit in %1: %2</source>
        <translation>не удалось открыть имитируемое устройство в %1: %2</translation>
    </message>
</context>
<context>
    <name>SimUnit</name>
    <message>
        <source>the simulated unit needs a transfer size above 0</source>
        <translation>имитируемому устройству нужен размер передачи больше 0</translation>
    </message>
</context>
<context>
    <name>TileLoader</name>
    <message>
        <source>map tiles are off: the tile address is not an http(s) address with {z}, {x} and {y}</source>
        <translation>тайлы карты отключены: адрес тайлов — не адрес http(s) с {z}, {x} и {y}</translation>
    </message>
</context>
<context>
    <name>TileSettings</name>
    <message>
        <source>© OpenStreetMap contributors</source>
        <extracomment>The credit OpenStreetMap asks for under its map tiles, in the words it uses in the language</extracomment>
        <translation>© участники OpenStreetMap</translation>
    </message>
</context>
<context>
    <name>TileUrl</name>
    <message>
        <source>the tile address is empty</source>
        <translation>адрес тайлов пуст</translation>
    </message>
    <message>
        <source>the tile address has no %1</source>
        <extracomment>%1 is one of the placeholders {z}, {x}, {y}</extracomment>
        <translation>в адресе тайлов нет %1</translation>
    </message>
    <message>
        <source>the tile address has an unknown placeholder %1</source>
        <translation>в адресе тайлов неизвестная подстановка %1</translation>
    </message>
    <message>
        <source>the tile address is not an http(s) address</source>
        <translation>адрес тайлов — не адрес http(s)</translation>
    </message>
    <message>
        <source>the tile address has a placeholder in its host</source>
        <translation>в адресе тайлов подстановка стоит в имени сервера</translation>
    </message>
    <message>
        <source>the tile address is not valid: %1</source>
        <translation>адрес тайлов неверен: %1</translation>
    </message>
    <message>
        <source>the tile address names no host</source>
        <translation>в адресе тайлов не указан сервер</translation>
    </message>
</context>
<context>
    <name>UnitBackup</name>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не удалось создать папку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2.</source>
        <translation>Не удалось заменить %1: %2.</translation>
    </message>
    <message>
        <source>No unit to back up.</source>
        <translation>Нет устройства для резервного копирования.</translation>
    </message>
    <message>
        <source>The unit describes no memory that can be read.</source>
        <translation>Устройство не сообщает ни об одной памяти, доступной для чтения.</translation>
    </message>
</context>
<context>
    <name>UnitModelCheck</name>
    <message>
        <source>The unit was lost while its model was read: %1</source>
        <translation>Связь с устройством потеряна при чтении его модели: %1</translation>
    </message>
</context>
<context>
    <name>UnitRestore</name>
    <message>
        <source>The unit was lost while erasing the %1 at %2: %3 Connect it again and restore again: only sectors that still differ are written.</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;; %3 is why</extracomment>
        <translation>Связь с устройством потеряна при стирании памяти %1 по адресу %2: %3 Подключите его снова и повторите восстановление: будут записаны только секторы, которые всё ещё отличаются.</translation>
    </message>
    <message>
        <source>The unit was lost while writing the %1 at %2: %3 Connect it again and restore again: only sectors that still differ are written.</source>
        <translation>Связь с устройством потеряна при записи памяти %1 по адресу %2: %3 Подключите его снова и повторите восстановление: будут записаны только секторы, которые всё ещё отличаются.</translation>
    </message>
    <message>
        <source>Restoring the %1 failed erasing the sector at %2 (at %3): %4</source>
        <translation>Восстановление памяти %1 не удалось: ошибка стирания сектора %2 (по адресу %3): %4</translation>
    </message>
    <message>
        <source>Restoring the %1 failed writing the sector at %2 (at %3): %4</source>
        <translation>Восстановление памяти %1 не удалось: ошибка записи сектора %2 (по адресу %3): %4</translation>
    </message>
    <message>
        <source>No unit to restore the backup to.</source>
        <translation>Нет устройства, на которое можно восстановить резервную копию.</translation>
    </message>
    <message>
        <source>This backup is of a model %1 unit; the attached unit is a model %2</source>
        <translation>Эта резервная копия сделана с устройства модели %1, а подключено устройство модели %2</translation>
    </message>
    <message>
        <source>The %1 differs from the backup at %2, in a sector the unit cannot write.</source>
        <translation>Память %1 отличается от резервной копии по адресу %2, в секторе, который устройство не может записать.</translation>
    </message>
    <message>
        <source>Verify failed: the %1 differs from the backup at %2.</source>
        <translation>Проверка не пройдена: память %1 отличается от резервной копии по адресу %2.</translation>
    </message>
</context>
</TS>
