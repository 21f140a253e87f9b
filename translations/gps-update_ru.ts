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
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own, by its number.</extracomment>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <translation>это устройство или канал, а не файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it leads to %1: %2</source>
        <translation>он ведёт к %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundOperation</name>
    <message>
        <source>The image was not prepared for this operation.</source>
        <translation>Образ не подготовлен для этой операции.</translation>
    </message>
    <message>
        <source>the memory</source>
        <translation>память</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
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
    <name>BackupCommands</name>
    <message>
        <source>The backup stopped on an error (%1).</source>
        <translation>Резервное копирование прервано из-за ошибки (%1).</translation>
    </message>
    <message>
        <source>Choose the folder to back the unit up to</source>
        <translation>Выберите папку для резервной копии устройства</translation>
    </message>
    <message>
        <source>Choose the folder to back the unit up to before the update</source>
        <translation>Выберите папку для резервной копии устройства перед обновлением</translation>
    </message>
    <message>
        <source>Choose the folder of the backup to restore</source>
        <translation>Выберите папку резервной копии для восстановления</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <translation>Не удалось прочитать резервную копию (%1).</translation>
    </message>
    <message>
        <source>The restore stopped on an error (%1).</source>
        <translation>Восстановление прервано из-за ошибки (%1).</translation>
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
    <name>BackupMessages</name>
    <message>
        <source>The unit was backed up to %1.</source>
        <translation>Резервная копия устройства сохранена в %1.</translation>
    </message>
    <message>
        <source>%1

The update was not started.</source>
        <translation>%1

Обновление не запущено.</translation>
    </message>
    <message>
        <source>This backup is of a model %1 unit; the attached unit is a model %2.</source>
        <translation>Это резервная копия устройства модели %1, а подключено устройство модели %2.</translation>
    </message>
    <message>
        <source>Restore the backup made on %1 of a model %2 unit on an unknown port?

The sectors of the attached unit that differ from the backup are erased and written.</source>
        <translation>Восстановить резервную копию устройства модели %2, сделанную %1 через неизвестный порт?

Секторы подключённого устройства, отличающиеся от резервной копии, будут стёрты и записаны заново.</translation>
    </message>
    <message>
        <source>Restore the backup made on %1 of a model %2 unit on port %3?

The sectors of the attached unit that differ from the backup are erased and written.</source>
        <translation>Восстановить резервную копию устройства модели %2, сделанную %1 через порт %3?

Секторы подключённого устройства, отличающиеся от резервной копии, будут стёрты и записаны заново.</translation>
    </message>
    <message>
        <source>%1 of %2 sectors of the %3</source>
        <extracomment>%3 is a memory area&apos;s name as the unit gives it, e.g. &quot;Internal Flash&quot;.</extracomment>
        <translation>%3: %1 из %2 секторов</translation>
    </message>
    <message>
        <source>The backup was restored: %1 written.</source>
        <extracomment>%1 lists the areas, such as &quot;3 of 8 sectors of the Internal Flash, ...&quot;.</extracomment>
        <translation>Резервная копия восстановлена, записано: %1.</translation>
    </message>
    <message>
        <source>Reading the %1</source>
        <extracomment>%1 is a memory area&apos;s name as the unit gives it, e.g. &quot;Internal Flash&quot;.</extracomment>
        <translation>Чтение: %1</translation>
    </message>
    <message>
        <source>Comparing the %1 with the backup</source>
        <translation>Сравнение с резервной копией: %1</translation>
    </message>
    <message>
        <source>Erasing the %1</source>
        <translation>Стирание: %1</translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation>Запись: %1</translation>
    </message>
    <message>
        <source>Verifying the %1</source>
        <translation>Проверка: %1</translation>
    </message>
    <message>
        <source>Back up the unit before writing? Recommended before a firmware update.</source>
        <translation>Сделать резервную копию устройства перед записью? Рекомендуется перед обновлением прошивки.</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup.</source>
        <translation>Восстанавливать нечего: устройство уже содержит эту резервную копию.</translation>
    </message>
    <message>
        <source>No backup was made, so the update was not started.</source>
        <translation>Резервная копия не сделана, поэтому обновление не запущено.</translation>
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
    <name>CliAreaBars</name>
    <message>
        <source>backup %1</source>
        <translation>копирование %1</translation>
    </message>
    <message>
        <source>compare %1</source>
        <translation>сравнение %1</translation>
    </message>
    <message>
        <source>erase %1</source>
        <translation>стирание %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>verify %1</source>
        <translation>проверка %1</translation>
    </message>
</context>
<context>
    <name>CliBackup</name>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Устройство не найдено: подключите устройство в режиме DFU или укажите --sim DIR.</translation>
    </message>
    <message>
        <source>%1 %2 KiB</source>
        <extracomment>One area in &quot;Backed up: ...&quot;: its name as the unit gives it (Internal Flash), and its size.</extracomment>
        <translation>%1 %2 КиБ</translation>
    </message>
    <message>
        <source>Backed up: %1 into %2</source>
        <extracomment>%1 lists the areas read (&quot;Internal Flash 1024 KiB, External Flash 8192 KiB&quot;), %2 is the folder.</extracomment>
        <translation>Резервная копия сохранена в %2: %1</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup. Verified.</source>
        <translation>Восстанавливать нечего: устройство уже содержит эту резервную копию. Проверено.</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup.</source>
        <translation>Восстанавливать нечего: устройство уже содержит эту резервную копию.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n sectors of %2</source>
        <extracomment>One area in &quot;Restored: ...&quot;: %1 sectors written of %n, %2 the area&apos;s name as the unit gives it.</extracomment>
        <translation>
            <numerusform>%1 из %n сектора %2</numerusform>
            <numerusform>%1 из %n секторов %2</numerusform>
            <numerusform>%1 из %n секторов %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <extracomment>%1 lists the areas (&quot;3 of 256 sectors of Internal Flash, ...&quot;).</extracomment>
        <translation>Восстановлено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <extracomment>Added to &quot;Restored: ...&quot; when the whole unit was read back and compared.</extracomment>
        <translation>проверено</translation>
    </message>
    <message>
        <source>Read the whole unit into a folder, to restore it later</source>
        <translation>Сохранить всё содержимое устройства в папку, чтобы потом восстановить его</translation>
    </message>
    <message>
        <source>Folder to write the backup into (created if missing)</source>
        <translation>Папка для резервной копии (создаётся, если её нет)</translation>
    </message>
    <message>
        <source>Write a backup back into the unit, only where it differs</source>
        <translation>Записать резервную копию обратно в устройство, только там, где есть отличия</translation>
    </message>
    <message>
        <source>Folder of the backup</source>
        <translation>Папка резервной копии</translation>
    </message>
    <message>
        <source>Read the whole unit back afterwards and compare</source>
        <translation>После записи прочитать всё устройство и сравнить</translation>
    </message>
</context>
<context>
    <name>CliCameraInput</name>
    <message numerus="yes">
        <source>… and %n more line skipped in %1</source>
        <extracomment>After the first skipped lines of a file are listed: how many more it skipped.</extracomment>
        <translation>
            <numerusform>… и ещё %n строка пропущена в %1</numerusform>
            <numerusform>… и ещё %n строка пропущена в %1</numerusform>
            <numerusform>… и ещё %n строка пропущена в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines skipped in %1</source>
        <translation>
            <numerusform>… и ещё %n строка пропущена в %1</numerusform>
            <numerusform>… и ещё %n строки пропущены в %1</numerusform>
            <numerusform>… и ещё %n строк пропущено в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no camera rows; %2 was not written</source>
        <translation>В %1 нет ни одной камеры; %2 не записан</translation>
    </message>
    <message>
        <source>%1 and %2 hold no camera rows; %3 was not written</source>
        <extracomment>%1 is a list of files (&quot;a.txt, b.gpx&quot;), %2 the last of them.</extracomment>
        <translation>В %1 и %2 нет ни одной камеры; %3 не записан</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files hold no camera rows; %2 was not written</source>
        <extracomment>%1 is a list of the first files (&quot;a.txt, b.gpx, c.kml&quot;), %n how many more were given.</extracomment>
        <translation>
            <numerusform>В %1 и ещё %n файле нет ни одной камеры; %2 не записан</numerusform>
            <numerusform>В %1 и ещё %n файлах нет ни одной камеры; %2 не записан</numerusform>
            <numerusform>В %1 и ещё %n файлах нет ни одной камеры; %2 не записан</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <source>--device (see: devices)</source>
        <translation>--device (см. devices)</translation>
    </message>
</context>
<context>
    <name>CliDb</name>
    <message>
        <source>Read the camera database and/or the user points into a text file</source>
        <translation>Прочитать базу камер и/или точки пользователя в текстовый файл</translation>
    </message>
    <message>
        <source>Read the camera database</source>
        <translation>Прочитать базу камер</translation>
    </message>
    <message>
        <source>Read the user points</source>
        <translation>Прочитать точки пользователя</translation>
    </message>
    <message>
        <source>Text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</source>
        <translation>Текстовый файл для записи (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</translation>
    </message>
    <message>
        <source>choose what to read: --db, --user or both</source>
        <translation>укажите, что читать: --db, --user или оба</translation>
    </message>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Устройство не найдено: подключите устройство в режиме DFU или укажите --sim DIR.</translation>
    </message>
    <message>
        <source>read</source>
        <extracomment>The label of the progress bar while the database is read.</extracomment>
        <translation>чтение</translation>
    </message>
    <message>
        <source>the unit could not be read (%1); no file was written</source>
        <translation>не удалось прочитать устройство (%1); файл не записан</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n blocks of 40 records could not be read and are left out</source>
        <translation>
            <numerusform>предупреждение: %n блок по 40 записей не удалось прочитать, он пропущен</numerusform>
            <numerusform>предупреждение: %n блока по 40 записей не удалось прочитать, они пропущены</numerusform>
            <numerusform>предупреждение: %n блоков по 40 записей не удалось прочитать, они пропущены</numerusform>
        </translation>
    </message>
    <message>
        <source>Make the KML file and the .dfu database image of a text file</source>
        <translation>Сделать из текстового файла файл KML и образ базы камер .dfu</translation>
    </message>
    <message>
        <source>Database text file</source>
        <translation>Текстовый файл базы</translation>
    </message>
    <message>
        <source>KML file to write (default: TARNO_DB_YYYYMMDD.kml in the text file&apos;s folder); the .dfu file is named after it</source>
        <translation>Файл KML для записи (по умолчанию TARNO_DB_YYYYMMDD.kml в папке текстового файла); файл .dfu называется так же</translation>
    </message>
    <message>
        <source>%1 holds no database rows: nothing to convert</source>
        <translation>В %1 нет ни одной строки базы: преобразовывать нечего</translation>
    </message>
    <message>
        <source>The camera database: read it, convert it into an image, import, export and map camera files</source>
        <translation>База камер: чтение, преобразование в образ, импорт, экспорт и карта файлов камер</translation>
    </message>
</context>
<context>
    <name>CliDbFiles</name>
    <message>
        <source>Read camera files (database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX, KML, TomTom OV2, Garmin POI CSV) into one database text file, leaving out duplicates</source>
        <translation>Собрать файлы камер (текст базы, текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, GPX, KML, TomTom OV2, Garmin POI CSV) в один текстовый файл базы без повторов</translation>
    </message>
    <message>
        <source>Camera files, read in this order</source>
        <translation>Файлы камер, читаются в этом порядке</translation>
    </message>
    <message>
        <source>Database text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</source>
        <translation>Текстовый файл базы для записи (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</translation>
    </message>
    <message>
        <source>Keep every row, also those within 10 m of a camera of the same TYPE and DIRTYPE read before that faces the same way (DIRECTIONs at most 45 degrees apart)</source>
        <translation>Оставить все строки, в том числе те, что ближе 10 м к уже прочитанной камере того же TYPE и DIRTYPE, смотрящей в ту же сторону (DIRECTION расходятся не больше чем на 45 градусов)</translation>
    </message>
    <message>
        <source>Write the rows of a database text file in another format</source>
        <translation>Записать строки текстового файла базы в другом формате</translation>
    </message>
    <message>
        <source>Database text file (or any camera file import reads)</source>
        <translation>Текстовый файл базы (или любой файл камер, который читает import)</translation>
    </message>
    <message>
        <source>igo: X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text; gpx: GPX 1.1 waypoints; ov2: TomTom OV2 points of interest; garmin: Garmin POI Loader CSV</source>
        <translation>igo: текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION; gpx: путевые точки GPX 1.1; ov2: точки интереса TomTom OV2; garmin: CSV для Garmin POI Loader</translation>
    </message>
    <message>
        <source>File to write</source>
        <translation>Файл для записи</translation>
    </message>
</context>
<context>
    <name>CliDevices</name>
    <message>
        <source>List the DFU interfaces: PATH&lt;TAB&gt;DESCRIPTION&lt;TAB&gt;SERIAL&lt;TAB&gt;PORT per line</source>
        <translation>Перечислить интерфейсы DFU: по строке PATH&lt;TAB&gt;DESCRIPTION&lt;TAB&gt;SERIAL&lt;TAB&gt;PORT на каждый</translation>
    </message>
    <message>
        <source>No DFU device found.</source>
        <translation>Устройства DFU не найдены.</translation>
    </message>
</context>
<context>
    <name>CliDfu</name>
    <message>
        <source>Look into .dfu files</source>
        <translation>Просмотр файлов .dfu</translation>
    </message>
    <message>
        <source>Describe a .dfu file: ids, images and their elements</source>
        <translation>Описать файл .dfu: идентификаторы, образы и их элементы</translation>
    </message>
    <message>
        <source>The .dfu file</source>
        <translation>Файл .dfu</translation>
    </message>
</context>
<context>
    <name>CliEveryUnit</name>
    <message>
        <source>No unit found: connect the units in DFU mode, or use --sim DIR.</source>
        <translation>Устройства не найдены: подключите устройства в режиме DFU или укажите --sim DIR.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>done</source>
        <comment>outcome</comment>
        <extracomment>What a unit&apos;s line of progress ends with.</extracomment>
        <translation>готово</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>outcome</comment>
        <translation>ошибка</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n units done</source>
        <extracomment>The last line of a job on every unit: %1 units of %n did it.</extracomment>
        <translation>
            <numerusform>Готово: %1 из %n устройства</numerusform>
            <numerusform>Готово: %1 из %n устройств</numerusform>
            <numerusform>Готово: %1 из %n устройств</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliGlobalOptions</name>
    <message>
        <source>Use a simulated unit whose flash lives in DIR (created if missing); repeat it for more units (SIM:1, SIM:2, ...). The --sim-* options after a --sim set up that unit; before any --sim, every unit</source>
        <translation>Работать с имитацией устройства, чья флеш-память хранится в DIR (создаётся, если её нет); повторите для нескольких устройств (SIM:1, SIM:2, ...). Параметры --sim-* после --sim настраивают это устройство, до первого --sim — все устройства</translation>
    </message>
    <message>
        <source>Model of a new simulated unit (default 1)</source>
        <translation>Модель новой имитации устройства (по умолчанию 1)</translation>
    </message>
    <message>
        <source>wTransferSize of a simulated unit (default 2048)</source>
        <translation>wTransferSize имитации устройства (по умолчанию 2048)</translation>
    </message>
    <message>
        <source>Let a simulated unit take a real unit&apos;s time</source>
        <translation>Имитация работает так же долго, как настоящее устройство</translation>
    </message>
    <message>
        <source>Boot loader a simulated unit behaves as: default, or st-stack (one built on ST&apos;s USB device stack)</source>
        <translation>Загрузчик, который изображает имитация: default или st-stack (загрузчик на USB-стеке ST)</translation>
    </message>
    <message>
        <source>Make a simulated unit show a fault, e.g. vanish:upload, stop:erase:2, silent:any, error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (repeatable)</source>
        <translation>Задать имитации устройства неисправность, например vanish:upload, stop:erase:2, silent:any, error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (можно повторять)</translation>
    </message>
    <message>
        <source>Work on the unit with this interface path, port path or serial (see: devices); needed when more than one unit is attached</source>
        <translation>Работать с устройством с этим путём интерфейса, путём порта или серийным номером (см. devices); нужно, когда подключено несколько устройств</translation>
    </message>
    <message>
        <source>Run the job on every attached unit at once (update, settings apply and backup), one line of progress and one result line per unit</source>
        <translation>Выполнить задание сразу на всех подключённых устройствах (update, settings apply и backup): по строке хода работы и по строке результата на каждое устройство</translation>
    </message>
    <message>
        <source>Show each DFU request and the unit&apos;s answer on stderr</source>
        <translation>Выводить в stderr каждый запрос DFU и ответ устройства</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>КОМАНДЫ</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>Follows an option in the help when it must be given.</extracomment>
        <translation>ОБЯЗАТЕЛЬНО</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>Follows an option in the help: the options it must come with.</extracomment>
        <translation>Требует</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>Follows an option in the help: the options it cannot come with.</extracomment>
        <translation>Несовместим с</translation>
    </message>
    <message>
        <source>Env</source>
        <extracomment>Follows an option in the help: the environment variable that may give it.</extracomment>
        <translation>Переменная окружения</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>Stands for the value of an option in the help: any text.</extracomment>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Stands for the value of an option in the help: a whole number.</extracomment>
        <translation>ЧИСЛО</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показать эту справку и выйти</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Показать версию программы и выйти</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>gps-update-cli: update, read and set up a GPS camera-alert unit over USB (DFU)</source>
        <translation>gps-update-cli: обновление, чтение и настройка GPS-информатора о камерах по USB (DFU)</translation>
    </message>
    <message>
        <source>Language of the texts for people, such as ru or en (default: the system&apos;s)</source>
        <translation>Язык сообщений, например ru или en (по умолчанию — язык системы)</translation>
    </message>
    <message>
        <source>--all works with update, settings apply and backup</source>
        <translation>--all работает с update, settings apply и backup</translation>
    </message>
</context>
<context>
    <name>CliMap</name>
    <message>
        <source>Draw the cameras of camera files on a map, as a PNG picture</source>
        <translation>Нарисовать камеры из файлов камер на карте, в виде картинки PNG</translation>
    </message>
    <message>
        <source>Camera files: database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX or KML</source>
        <translation>Файлы камер: текст базы, текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, GPX или KML</translation>
    </message>
    <message>
        <source>PNG file to write</source>
        <translation>Файл PNG для записи</translation>
    </message>
    <message>
        <source>Picture size in pixels</source>
        <translation>Размер картинки в пикселях</translation>
    </message>
    <message>
        <source>Draw a tile server&apos;s map under the cameras, with its credit: the window&apos;s server and tile cache; waits up to %1 s for the tiles, then draws the degree grid where one is missing</source>
        <translation>Подложить под камеры карту с сервера тайлов, с указанием её источника: сервер и кэш тайлов те же, что в окне программы; тайлы ожидаются до %1 с, на месте недостающих рисуется градусная сетка</translation>
    </message>
    <message>
        <source>The tile server for --tiles: an http(s) address with {z}, {x} and {y} (default: the window&apos;s map/tileUrl setting, else https://tile.openstreetmap.org/{z}/{x}/{y}.png)</source>
        <translation>Сервер тайлов для --tiles: адрес http(s) с {z}, {x} и {y} (по умолчанию — настройка map/tileUrl окна программы, а без неё https://tile.openstreetmap.org/{z}/{x}/{y}.png)</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, each side %1 to %2 pixels (e.g. 1200x800), not &quot;%3&quot;</source>
        <translation>--size должен быть в виде ШИРИНАxВЫСОТА, каждая сторона от %1 до %2 пикселей (например, 1200x800), а не «%3»</translation>
    </message>
</context>
<context>
    <name>CliMapDrawing</name>
    <message>
        <source>map/tileUrl in the settings file: %1 (give another with --tile-url)</source>
        <translation>map/tileUrl в файле настроек: %1 (укажите другой адрес в --tile-url)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>no camera rows in the files given: nothing to map</source>
        <translation>в указанных файлах нет ни одной камеры: наносить на карту нечего</translation>
    </message>
    <message numerus="yes">
        <source>none of the %n rows has a position (X and Y numbers): nothing to map</source>
        <translation>
            <numerusform>ни у одной из %n строки нет координат (чисел X и Y): наносить на карту нечего</numerusform>
            <numerusform>ни у одной из %n строк нет координат (чисел X и Y): наносить на карту нечего</numerusform>
            <numerusform>ни у одной из %n строк нет координат (чисел X и Y): наносить на карту нечего</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %n rows have no position (X or Y not a number within range) and are left out</source>
        <translation>
            <numerusform>предупреждение: у %n строки нет координат (X или Y не число в допустимых пределах), она пропущена</numerusform>
            <numerusform>предупреждение: у %n строк нет координат (X или Y не число в допустимых пределах), они пропущены</numerusform>
            <numerusform>предупреждение: у %n строк нет координат (X или Y не число в допустимых пределах), они пропущены</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture could not be made (out of memory?); nothing was written</source>
        <translation>не удалось нарисовать картинку (не хватило памяти?); ничего не записано</translation>
    </message>
</context>
<context>
    <name>CliMapLaunch</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>the map drawing program %1 is not installed (looked for %2)</source>
        <translation>программа рисования карты %1 не установлена (искали: %2)</translation>
    </message>
</context>
<context>
    <name>CliMapPicture</name>
    <message>
        <source>gps-update-map-picture: draws the cameras of camera files (run by gps-update-cli db map)</source>
        <translation>gps-update-map-picture: рисует камеры из файлов камер (её запускает gps-update-cli db map)</translation>
    </message>
    <message>
        <source>Language of the texts for people</source>
        <translation>Язык сообщений</translation>
    </message>
</context>
<context>
    <name>CliMapTiles</name>
    <message numerus="yes">
        <source>%1 of %n map tiles did not come from %2 within %3 s: the degree grid is drawn in their place</source>
        <extracomment>%1 tiles of %n did not come from the server %2 within %3 seconds.</extracomment>
        <translation>
            <numerusform>Тайлы карты не пришли с %2 за %3 с: %1 из %n; на их месте нарисована градусная сетка</numerusform>
            <numerusform>Тайлы карты не пришли с %2 за %3 с: %1 из %n; на их месте нарисована градусная сетка</numerusform>
            <numerusform>Тайлы карты не пришли с %2 за %3 с: %1 из %n; на их месте нарисована градусная сетка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n map tiles could not be had from %2 (it could not be reached, or refused them): the degree grid is drawn in their place</source>
        <translation>
            <numerusform>Не удалось получить тайлы карты с %2 (сервер недоступен или отказал): %1 из %n; на их месте нарисована градусная сетка</numerusform>
            <numerusform>Не удалось получить тайлы карты с %2 (сервер недоступен или отказал): %1 из %n; на их месте нарисована градусная сетка</numerusform>
            <numerusform>Не удалось получить тайлы карты с %2 (сервер недоступен или отказал): %1 из %n; на их месте нарисована градусная сетка</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliMemory</name>
    <message>
        <source>Read the unit&apos;s memory</source>
        <translation>Чтение памяти устройства</translation>
    </message>
    <message>
        <source>Read bytes of the unit&apos;s memory into a file</source>
        <translation>Прочитать байты памяти устройства в файл</translation>
    </message>
    <message>
        <source>Alternate setting (0 internal flash, 1 external flash)</source>
        <translation>Альтернативная настройка (alternate setting): 0 — внутренняя флеш-память, 1 — внешняя</translation>
    </message>
    <message>
        <source>First address, decimal or 0x-hex</source>
        <translation>Начальный адрес, десятичный или шестнадцатеричный с 0x</translation>
    </message>
    <message>
        <source>Number of bytes, decimal or 0x-hex</source>
        <translation>Число байтов, десятичное или шестнадцатеричное с 0x</translation>
    </message>
    <message>
        <source>File to write the bytes to</source>
        <translation>Файл, в который записать байты</translation>
    </message>
    <message>
        <source>bad address: %1</source>
        <translation>неверный адрес: %1</translation>
    </message>
    <message>
        <source>address does not fit in 32 bits: %1</source>
        <translation>адрес не помещается в 32 бита: %1</translation>
    </message>
    <message>
        <source>bad length: %1</source>
        <translation>неверная длина: %1</translation>
    </message>
    <message>
        <source>length does not fit in 32 bits: %1</source>
        <translation>длина не помещается в 32 бита: %1</translation>
    </message>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Устройство не найдено: подключите устройство в режиме DFU или укажите --sim DIR.</translation>
    </message>
    <message>
        <source>read</source>
        <extracomment>The label of the progress bar while the memory is read.</extracomment>
        <translation>чтение</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>Tell which model is attached (1 or 2) and its identification bytes</source>
        <translation>Показать модель подключённого устройства (1 или 2) и её идентификационные байты</translation>
    </message>
</context>
<context>
    <name>CliOptionSets</name>
    <message>
        <source>--set takes NUMBER=VALUE, not &quot;%1&quot;</source>
        <translation>--set принимает NUMBER=VALUE, а не «%1»</translation>
    </message>
    <message>
        <source>model %1 has no option %2; its options are 1 to %3</source>
        <translation>у модели %1 нет настройки %2; её настройки — с 1 по %3</translation>
    </message>
    <message>
        <source>option %1 has no value &quot;%2&quot;; allowed values: %3</source>
        <translation>у настройки %1 нет значения «%2»; допустимые значения: %3</translation>
    </message>
    <message>
        <source>Give option NUMBER (as in its label) the value VALUE, e.g. 13=AUTO</source>
        <translation>Задать настройке с номером NUMBER (как в её названии) значение VALUE, например 13=AUTO</translation>
    </message>
</context>
<context>
    <name>CliParseErrors</name>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Лишний аргумент: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Лишние аргументы: %1</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>Не указана команда</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>Не указан обязательный параметр %1</translation>
    </message>
    <message>
        <source>%1: Value %2 not in range %3 to %4</source>
        <translation>%1: значение %2 вне диапазона от %3 до %4</translation>
    </message>
    <message>
        <source>%1: %2 not in %3</source>
        <translation>%1: значения %2 нет среди %3</translation>
    </message>
    <message>
        <source>%1: 1 required %2 missing</source>
        <translation>%1: не указано значение %2</translation>
    </message>
    <message>
        <source>%1 requires %2</source>
        <translation>%1 требует %2</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 несовместим с %2</translation>
    </message>
    <message>
        <source>Run with %1 for more information.</source>
        <translation>Подробнее: запустите с %1.</translation>
    </message>
</context>
<context>
    <name>CliProgressBoard</name>
    <message>
        <source>waiting</source>
        <extracomment>A unit&apos;s line of progress before its job has begun.</extracomment>
        <translation>ожидание</translation>
    </message>
</context>
<context>
    <name>CliSettings</name>
    <message>
        <source>Please connect the cable!!</source>
        <translation>Подключите кабель!!</translation>
    </message>
    <message>
        <source>Show, write and read the unit&apos;s options (the settings block)</source>
        <translation>Показать, записать и прочитать настройки устройства (блок настроек)</translation>
    </message>
    <message>
        <source>Model 1 or 2 (default: read from the unit)</source>
        <translation>Модель 1 или 2 (по умолчанию читается из устройства)</translation>
    </message>
    <message>
        <source>List each option&apos;s default value and the block they make</source>
        <translation>Перечислить значения настроек по умолчанию и блок, который из них получается</translation>
    </message>
    <message>
        <source>Write the options into the unit: the defaults, changed by --set</source>
        <translation>Записать настройки в устройство: значения по умолчанию с изменениями из --set</translation>
    </message>
    <message>
        <source>Print the block only; write nothing</source>
        <translation>Только показать блок, ничего не записывать</translation>
    </message>
    <message>
        <source>Show the options the unit holds now</source>
        <translation>Показать настройки, записанные в устройстве сейчас</translation>
    </message>
    <message>
        <source>the settings block could not be read from the unit: %1</source>
        <translation>не удалось прочитать блок настроек из устройства: %1</translation>
    </message>
</context>
<context>
    <name>CliUnitModel</name>
    <message>
        <source>the identification bytes could not be read (%1); the unit is taken as model 2</source>
        <translation>не удалось прочитать идентификационные байты (%1); устройство считается моделью 2</translation>
    </message>
    <message>
        <source>%1 (the unit was lost while its model was read: %2)</source>
        <extracomment>Follows the window&apos;s &quot;Please connect the cable!!&quot; (%1).</extracomment>
        <translation>%1 (связь с устройством пропала при чтении модели: %2)</translation>
    </message>
</context>
<context>
    <name>CliUpdate</name>
    <message>
        <source>%1 erase</source>
        <extracomment>The label of a progress bar: %1 is the slot (DB, Voice, FW, ...).</extracomment>
        <translation>стирание %1</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>Verify failed: &quot;%1&quot; could not be read back: %2</source>
        <translation>Проверка не пройдена: «%1» не удалось прочитать обратно: %2</translation>
    </message>
    <message>
        <source>Verify failed: &quot;%1&quot; differs at %2.</source>
        <translation>Проверка не пройдена: «%1» отличается по адресу %2.</translation>
    </message>
    <message>
        <source>The update is complete, but the settings were not written: %1</source>
        <translation>Обновление завершено, но настройки не записаны: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <extracomment>The last line of an update: %1 lists the slots written (DB, Voice, FW, ...).</extracomment>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <extracomment>Added to &quot;Updated: ...&quot; when every slot was read back and compared.</extracomment>
        <translation>проверено</translation>
    </message>
    <message>
        <source>settings applied</source>
        <extracomment>Added to &quot;Updated: ...&quot; when the settings block was written too.</extracomment>
        <translation>настройки записаны</translation>
    </message>
    <message>
        <source>The backup failed, so nothing was written: %1</source>
        <translation>Резервная копия не сделана, поэтому ничего не записано: %1</translation>
    </message>
    <message>
        <source>The update is complete, but the unit did not leave DFU mode: %1</source>
        <translation>Обновление завершено, но устройство не вышло из режима DFU: %1</translation>
    </message>
    <message>
        <source>left DFU mode</source>
        <extracomment>Added to &quot;Updated: ...&quot; when the unit was sent out of DFU mode.</extracomment>
        <translation>устройство вышло из режима DFU</translation>
    </message>
    <message>
        <source>Erase and write .dfu files into the unit, slot by slot</source>
        <translation>Стереть и записать в устройство файлы .dfu, слот за слотом</translation>
    </message>
    <message>
        <source>Image for the &quot;DB&quot; slot</source>
        <translation>Образ для слота «DB» (база камер)</translation>
    </message>
    <message>
        <source>Image for the &quot;Voice&quot; slot</source>
        <translation>Образ для слота «Voice» (голосовые сообщения)</translation>
    </message>
    <message>
        <source>Image for the &quot;FW&quot; slot (its path must name the model)</source>
        <translation>Образ для слота «FW» (прошивка; в его пути должна быть указана модель)</translation>
    </message>
    <message>
        <source>Image for the &quot;Other External flash Data&quot; slot</source>
        <translation>Образ для слота «Other External flash Data» (прочие данные внешней флеш-памяти)</translation>
    </message>
    <message>
        <source>Read each written image back and compare it</source>
        <translation>Прочитать каждый записанный образ обратно и сравнить</translation>
    </message>
    <message>
        <source>After a complete update, send the unit out of DFU mode</source>
        <translation>После полного обновления вывести устройство из режима DFU</translation>
    </message>
    <message>
        <source>After a complete update, write the settings: the model&apos;s defaults, changed by --set</source>
        <translation>После полного обновления записать настройки: значения модели по умолчанию с изменениями из --set</translation>
    </message>
    <message>
        <source>Back the whole unit up into DIR before anything is written</source>
        <translation>Перед записью сохранить резервную копию всего устройства в DIR</translation>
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
    <name>DatabasePage</name>
    <message>
        <source>Show the map</source>
        <translation>Показать карту</translation>
    </message>
    <message>
        <source>Map tiles from the tile server</source>
        <translation>Подложка карты с сервера тайлов</translation>
    </message>
    <message>
        <source>Camera files</source>
        <translation>Файлы камер</translation>
    </message>
    <message>
        <source>Database text</source>
        <translation>Текст базы камер</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>IDX</source>
        <translation>№</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>СКОР.</translation>
    </message>
    <message>
        <source>DIRTYPE</source>
        <translation>НАПР.</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>АЗИМУТ</translation>
    </message>
    <message>
        <source>Camera database</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>The database could not be read (%1).</source>
        <translation>Не удалось прочитать базу камер (%1).</translation>
    </message>
    <message>
        <source>The unit could not be read (%1). The list shows what was read before that.</source>
        <translation>Не удалось прочитать устройство (%1). В списке то, что успело прочитаться.</translation>
    </message>
    <message>
        <source>Save the database as text</source>
        <translation>Сохранить базу камер как текст</translation>
    </message>
    <message>
        <source>TEXT file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>The list holds %1 rows, %2 more than the unit holds. Open and Import take at most %3 rows of a database text file, so this file could not be opened again. Save it anyway?</source>
        <translation>В списке строк: %1 — на %2 больше, чем вмещает устройство. «Открыть» и «Импорт» берут из текстового файла базы не более %3 строк, поэтому этот файл потом не откроется. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>Не удалось записать %1 (%2).</translation>
    </message>
    <message>
        <source>Open a database text file</source>
        <translation>Открыть текстовый файл базы камер</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>Не удалось прочитать %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%n row read, %1.%2</source>
        <translation>
            <numerusform>Прочитана %n строка, %1.%2</numerusform>
            <numerusform>Прочитано %n строки, %1.%2</numerusform>
            <numerusform>Прочитано %n строк, %1.%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows read, %1.%2</source>
        <translation>
            <numerusform>Прочитана %n строка, %1.%2</numerusform>
            <numerusform>Прочитано %n строки, %1.%2</numerusform>
            <numerusform>Прочитано %n строк, %1.%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Import camera files</source>
        <translation>Импорт файлов камер</translation>
    </message>
    <message>
        <source>The files could not be imported (%1).</source>
        <translation>Не удалось импортировать файлы (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln rows: %2 more than the unit holds</source>
        <translation>
            <numerusform>%1 из %Ln строки: на %2 больше, чем вмещает устройство</numerusform>
            <numerusform>%1 из %Ln строк: на %2 больше, чем вмещает устройство</numerusform>
            <numerusform>%1 из %Ln строк: на %2 больше, чем вмещает устройство</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln rows</source>
        <translation>
            <numerusform>%1 из %Ln строки</numerusform>
            <numerusform>%1 из %Ln строк</numerusform>
            <numerusform>%1 из %Ln строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the KML file</source>
        <translation>Сохранить файл KML</translation>
    </message>
    <message>
        <source>XML file</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>The database could not be converted (%1).</source>
        <translation>Не удалось собрать базу камер (%1).</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The unit sent %1 of the %2 bytes asked for.</source>
        <translation>Устройство передало меньше запрошенного (байт: %1 из %2).</translation>
    </message>
    <message>
        <source>the external flash</source>
        <translation>внешнюю флеш-память</translation>
    </message>
</context>
<context>
    <name>DeviceNameWindows</name>
    <message>
        <source>\\.\ names a Windows device, not a file</source>
        <translation>\\.\ обозначает устройство Windows, а не файл</translation>
    </message>
    <message>
        <source>%1 is a Windows device name, not a file</source>
        <translation>%1 — имя устройства Windows, а не файла</translation>
    </message>
    <message>
        <source>%1 names the Windows device %2, not a file</source>
        <translation>%1 обозначает устройство Windows %2, а не файл</translation>
    </message>
</context>
<context>
    <name>DfuDevice</name>
    <message>
        <source>alternate setting %1</source>
        <extracomment>A memory of the unit, by the USB alternate setting that reaches it.</extracomment>
        <translation>альтернативную настройку %1</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <extracomment>%1 is a DFU request&apos;s name (DNLOAD, GETSTATUS ...), %2 why it failed.</extracomment>
        <translation>Запрос %1 не выполнен: %2.</translation>
    </message>
    <message>
        <source>Selecting %1 failed: %2.</source>
        <extracomment>%1 names a memory of the unit (&quot;alternate setting 1&quot;, &quot;the firmware memory&quot;).</extracomment>
        <translation>Не удалось выбрать %1: %2.</translation>
    </message>
    <message>
        <source>GETSTATUS returned %1 bytes instead of 6.</source>
        <translation>GETSTATUS вернул ответ длиной %1 вместо 6 байт.</translation>
    </message>
    <message>
        <source>GETSTATE returned no byte.</source>
        <translation>GETSTATE не вернул ни одного байта.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>The unit did not return to dfuIDLE (it last said %1).</source>
        <extracomment>%1 is the unit&apos;s last DFU state and status, e.g. dfuDNBUSY (OK).</extracomment>
        <translation>Устройство не вернулось в состояние dfuIDLE (последний ответ: %1).</translation>
    </message>
    <message>
        <source>The unit is in state %1 and cannot be used for DFU.</source>
        <extracomment>%1 is a DFU state&apos;s name, such as appIDLE.</extracomment>
        <translation>Устройство находится в состоянии %1 и не может работать в режиме DFU.</translation>
    </message>
    <message>
        <source>The unit stayed busy too long (it last said %1).</source>
        <extracomment>%1 is the unit&apos;s last DFU state and status, e.g. dfuDNBUSY (OK).</extracomment>
        <translation>Устройство слишком долго остаётся занятым (последний ответ: %1).</translation>
    </message>
    <message>
        <source>The unit reported an error: %1.</source>
        <translation>Устройство сообщило об ошибке: %1.</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>A block of data sent to the unit, by its number; a failure&apos;s text follows.</extracomment>
        <translation>Блок %1</translation>
    </message>
    <message>
        <source>%1: the unit answered %2.</source>
        <extracomment>%1 is what was being done (&quot;Block 2&quot;, &quot;Mass erase&quot;), %2 the unit&apos;s DFU state and status.</extracomment>
        <translation>%1: устройство ответило %2.</translation>
    </message>
    <message>
        <source>Set address %1</source>
        <translation>Установка адреса %1</translation>
    </message>
    <message>
        <source>Erase at %1</source>
        <translation>Стирание по адресу %1</translation>
    </message>
    <message>
        <source>Mass erase</source>
        <translation>Полное стирание</translation>
    </message>
</context>
<context>
    <name>DfuFailure</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what was being done (&quot;Block 2&quot;, &quot;Erase at 0x08000000&quot;), %2 why it failed.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DfuFile</name>
    <message numerus="yes">
        <source>%n byte</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file holds only %1, too few for a DfuSe file.</source>
        <extracomment>%1 is a number of bytes, such as &quot;12 bytes&quot;.</extracomment>
        <translation>В файле всего %1 — слишком мало для файла DfuSe.</translation>
    </message>
    <message>
        <source>The file does not start with &quot;DfuSe&quot;: it is not a DfuSe file.</source>
        <translation>Файл не начинается с «DfuSe»: это не файл DfuSe.</translation>
    </message>
    <message>
        <source>The file does not end with a DFU suffix (its &quot;UFD&quot; signature is missing).</source>
        <translation>В конце файла нет суффикса DFU (отсутствует сигнатура «UFD»).</translation>
    </message>
    <message>
        <source>The file&apos;s suffix gives its own length as %1; only 16 is known.</source>
        <translation>Суффикс файла указывает свою длину: %1; известна только длина 16.</translation>
    </message>
    <message>
        <source>The file&apos;s CRC does not match its contents (damaged file).</source>
        <translation>CRC файла не совпадает с его содержимым (файл повреждён).</translation>
    </message>
    <message>
        <source>The file is DfuSe version %1; only version 1 can be read.</source>
        <translation>Файл DfuSe версии %1; читается только версия 1.</translation>
    </message>
    <message>
        <source>The file&apos;s header gives its size as %1, but the file holds %2.</source>
        <translation>Заголовок файла указывает размер %1, а в файле %2.</translation>
    </message>
    <message>
        <source>The file holds %1 after its last image that belong to no image.</source>
        <translation>После последнего образа в файле остаются данные (%1), не относящиеся ни к одному образу.</translation>
    </message>
    <message>
        <source>The file says it holds %1 images but holds only %2.</source>
        <translation>По заголовку в файле образов: %1, а на деле только %2.</translation>
    </message>
    <message>
        <source>Image %1 is cut off: the file ends inside its header.</source>
        <translation>Образ %1 обрезан: файл кончается внутри его заголовка.</translation>
    </message>
    <message>
        <source>Image %1 does not start with &quot;Target&quot;.</source>
        <translation>Образ %1 не начинается с «Target».</translation>
    </message>
    <message>
        <source>Image %1 says it holds %2 but the file ends after %3.</source>
        <extracomment>%2 is a number of bytes (&quot;300 bytes&quot;); %3 a bare number of bytes.</extracomment>
        <translation>Образ %1 заявляет размер %2, но до конца файла осталось лишь байт: %3.</translation>
    </message>
    <message>
        <source>Image %1 says it has %2 elements, more than its %3 can hold.</source>
        <translation>Образ %1 заявляет элементов: %2 — больше, чем помещается в его размер (%3).</translation>
    </message>
    <message>
        <source>Image %1 brings the file to %2 elements; a file for the unit holds at most %3.</source>
        <translation>С образом %1 число элементов в файле доходит до %2, а файл для устройства может содержать не больше %3.</translation>
    </message>
    <message>
        <source>Element %1 of image %2 is cut off: its image ends inside its header.</source>
        <translation>Элемент %1 образа %2 обрезан: образ кончается внутри заголовка элемента.</translation>
    </message>
    <message>
        <source>Element %1 of image %2 says it holds %3 but its image ends after %4.</source>
        <translation>Элемент %1 образа %2 заявляет размер %3, но до конца образа осталось лишь байт: %4.</translation>
    </message>
    <message>
        <source>Image %1 says it holds %2 but its elements take only %3.</source>
        <translation>Образ %1 заявляет размер %2, но его элементы занимают лишь байт: %3.</translation>
    </message>
    <message>
        <source>A DfuSe file holds at most 255 images; this one has %1.</source>
        <translation>Файл DfuSe может содержать не больше 255 образов, а здесь их %1.</translation>
    </message>
    <message>
        <source>A DfuSe file for the unit holds at most %1 elements; these images have %2.</source>
        <translation>Число элементов в файле DfuSe для устройства — не больше %1, а в этих образах их %2.</translation>
    </message>
    <message>
        <source>The name of image %1 is longer than 255 bytes.</source>
        <translation>Имя образа %1 длиннее 255 байт.</translation>
    </message>
    <message>
        <source>The name of image %1 holds a NUL character.</source>
        <translation>Имя образа %1 содержит символ NUL.</translation>
    </message>
    <message>
        <source>Image %1 is too large for a DfuSe file.</source>
        <translation>Образ %1 слишком велик для файла DfuSe.</translation>
    </message>
    <message>
        <source>The images are too large for a DfuSe file.</source>
        <translation>Образы слишком велики для файла DfuSe.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать файл &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2 long; files over 256 MiB are refused.</source>
        <translation>Размер файла &quot;%1&quot; — %2; файлы больше 256 МиБ не принимаются.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Operation %1 is neither an erase nor a write.</source>
        <translation>Операция %1 — не стирание и не запись.</translation>
    </message>
    <message>
        <source>The element at %1 (%2) reaches outside the memory %3.</source>
        <extracomment>%3 is the memory&apos;s name as the unit gives it, in quotes: &apos;Internal Flash&apos;.</extracomment>
        <translation>Элемент по адресу %1 (%2) выходит за пределы памяти %3.</translation>
    </message>
    <message>
        <source>The element at %1 lies in sector %2 of %3, which cannot be erased.</source>
        <translation>Элемент по адресу %1 находится в секторе %2 памяти %3, который нельзя стирать.</translation>
    </message>
    <message>
        <source>The element at %1 lies in sector %2 of %3, which cannot be written.</source>
        <translation>Элемент по адресу %1 находится в секторе %2 памяти %3, в который нельзя записывать.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a usable DfuSe file. %2</source>
        <extracomment>%2 says what is wrong with the file.</extracomment>
        <translation>Файл &quot;%1&quot; не годится как файл DfuSe. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds more than 255 images.</source>
        <translation>В файле &quot;%1&quot; больше 255 образов.</translation>
    </message>
</context>
<context>
    <name>DfuImageEdit</name>
    <message>
        <source>The image name is %1 bytes long; at most 255 fit in a DFU file.</source>
        <translation>Длина имени образа в байтах — %1, а в файл DFU помещается не больше 255.</translation>
    </message>
    <message>
        <source>An image name cannot hold a NUL character.</source>
        <translation>Имя образа не может содержать символ NUL.</translation>
    </message>
    <message>
        <source>Element position %1 is past the end of the image (%2 elements).</source>
        <translation>Позиция элемента %1 за концом образа (элементов в образе: %2).</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>No unit has been found.</source>
        <translation>Устройство не найдено.</translation>
    </message>
    <message>
        <source>Unknown device path %1.</source>
        <translation>Неизвестный путь к устройству: %1.</translation>
    </message>
    <message>
        <source>USB devices are switched off.</source>
        <translation>USB-устройства отключены.</translation>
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
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect when gps-update is started again.</source>
        <translation>Новый язык будет включён при следующем запуске gps-update.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>LayoutReader</name>
    <message>
        <source>The unit&apos;s memory description of alternate setting %1 cannot be read.</source>
        <translation>Не удаётся прочитать описание памяти устройства для альтернативной настройки %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory description of alternate setting %1 (&quot;%2&quot;) is not understood: %3</source>
        <extracomment>%2 is the description exactly as the unit sent it, %3 what is wrong with it.</extracomment>
        <translation>Описание памяти устройства для альтернативной настройки %1 (&quot;%2&quot;) не распознано: %3</translation>
    </message>
    <message>
        <source>The unit describes no memory.</source>
        <translation>Устройство не описывает ни одной области памяти.</translation>
    </message>
</context>
<context>
    <name>LeaveDfu</name>
    <message>
        <source>The unit&apos;s firmware memory description cannot be read.</source>
        <translation>Не удаётся прочитать описание памяти прошивки устройства.</translation>
    </message>
    <message>
        <source>The unit&apos;s firmware memory description is not understood: %1</source>
        <translation>Описание памяти прошивки устройства не распознано: %1</translation>
    </message>
    <message>
        <source>the firmware memory</source>
        <translation>память прошивки</translation>
    </message>
    <message>
        <source>The unit did not leave DFU mode: it answered %1 (%2).</source>
        <extracomment>%1 and %2 are the unit&apos;s DFU state and status, such as dfuERROR and errTARGET.</extracomment>
        <translation>Устройство не вышло из режима DFU: оно ответило %1 (%2).</translation>
    </message>
    <message>
        <source>The unit did not leave DFU mode: it stayed in %1.</source>
        <extracomment>%1 is the unit&apos;s DFU state, such as dfuDNBUSY.</extracomment>
        <translation>Устройство не вышло из режима DFU: оно осталось в состоянии %1.</translation>
    </message>
</context>
<context>
    <name>LibusbTransport</name>
    <message>
        <source>USB cannot be used on this machine: %1</source>
        <extracomment>%1 is libusb&apos;s own reason, in English.</extracomment>
        <translation>На этом компьютере нельзя работать с USB: %1</translation>
    </message>
    <message>
        <source>cannot list USB devices: %1</source>
        <translation>не удаётся получить список USB-устройств: %1</translation>
    </message>
    <message>
        <source>The DFU interface at %1 has no DFU functional descriptor.</source>
        <translation>У интерфейса DFU %1 нет функционального дескриптора DFU.</translation>
    </message>
    <message>
        <source>Permission denied opening the unit at %1. Install the udev rule for 0483:df11 (see the README) and plug the unit in again.</source>
        <translation>Нет прав на открытие устройства %1. Установите правило udev для 0483:df11 (см. README) и подключите устройство заново.</translation>
    </message>
    <message>
        <source>Cannot open the unit at %1: %2</source>
        <translation>Не удаётся открыть устройство %1: %2</translation>
    </message>
    <message>
        <source>The unit at %1 is in use by another program.</source>
        <translation>Устройство %1 занято другой программой.</translation>
    </message>
    <message>
        <source>Permission denied claiming the unit at %1. Install the udev rule (see the README).</source>
        <translation>Нет прав на захват устройства %1. Установите правило udev (см. README).</translation>
    </message>
    <message>
        <source>Cannot claim the unit at %1: %2</source>
        <translation>Не удаётся захватить устройство %1: %2</translation>
    </message>
    <message>
        <source>No DFU interface at %1 (the unit is not connected).</source>
        <translation>Нет интерфейса DFU по пути %1 (устройство не подключено).</translation>
    </message>
</context>
<context>
    <name>ListCtrl</name>
    <message>
        <source>There are no items to show in this view.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
    <message>
        <source>DFU Files</source>
        <translation>Файлы DFU</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Update page</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Database page</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>TYPE %1</source>
        <extracomment>TYPE is the database&apos;s column of camera types; %1 one value or a list of them</extracomment>
        <translation>Тип %1</translation>
    </message>
    <message>
        <source>%1 other TYPEs</source>
        <extracomment>The legend&apos;s entry for the cameras of several TYPE values that share a colour</extracomment>
        <translation>другие типы: %1</translation>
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
    <name>MapView</name>
    <message>
        <source>Camera map</source>
        <translation>Карта камер</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>Fits the map to every point.</extracomment>
        <translation>Все</translation>
    </message>
    <message>
        <source>Show every point (Home)</source>
        <extracomment>Home is the key on the keyboard.</extracomment>
        <translation>Показать все точки (Home)</translation>
    </message>
    <message>
        <source>Show every point</source>
        <translation>Показать все точки</translation>
    </message>
</context>
<context>
    <name>MemoryLayout</name>
    <message>
        <source>The memory layout string is empty.</source>
        <translation>Строка описания памяти пуста.</translation>
    </message>
    <message>
        <source>The memory layout string does not start with &apos;@&apos;.</source>
        <translation>Строка описания памяти не начинается с &apos;@&apos;.</translation>
    </message>
    <message>
        <source>The memory layout string has no &apos;/&apos; after its name.</source>
        <translation>В строке описания памяти нет &apos;/&apos; после имени.</translation>
    </message>
    <message>
        <source>Unexpected %1 at character %2 of the memory layout string, after a sector group.</source>
        <extracomment>%1 is the offending character (&apos;x&apos; or byte 0x01), %2 its position in the string.</extracomment>
        <translation>Неожиданный символ %1 в позиции %2 строки описания памяти, после группы секторов.</translation>
    </message>
    <message>
        <source>The memory layout string lists no sectors.</source>
        <translation>В строке описания памяти нет ни одного сектора.</translation>
    </message>
    <message>
        <source>A &apos;/&apos; should follow the address at character %1.</source>
        <translation>После адреса в позиции %1 должен стоять &apos;/&apos;.</translation>
    </message>
    <message>
        <source>A hexadecimal address (0x...) is missing at character %1.</source>
        <translation>В позиции %1 нет шестнадцатеричного адреса (0x...).</translation>
    </message>
    <message>
        <source>The address at character %1 does not fit in 32 bits.</source>
        <translation>Адрес в позиции %1 не помещается в 32 бита.</translation>
    </message>
    <message>
        <source>A &apos;*&apos; should follow the sector count at character %1.</source>
        <translation>После числа секторов в позиции %1 должен стоять &apos;*&apos;.</translation>
    </message>
    <message>
        <source>The sector group at character %1 has no sectors.</source>
        <translation>В группе секторов в позиции %1 нет секторов.</translation>
    </message>
    <message>
        <source>The sector group at character %1 has sectors of size 0.</source>
        <translation>В группе секторов в позиции %1 секторы нулевого размера.</translation>
    </message>
    <message>
        <source>The sector size of the group at character %1 does not fit in 32 bits.</source>
        <translation>Размер сектора группы в позиции %1 не помещается в 32 бита.</translation>
    </message>
    <message>
        <source>The memory layout string lists more than %1 sectors.</source>
        <translation>В строке описания памяти секторов больше, чем %1.</translation>
    </message>
    <message>
        <source>The sectors starting at %1 run past the end of the 32-bit address space.</source>
        <translation>Секторы, начинающиеся с %1, выходят за конец 32-битного адресного пространства.</translation>
    </message>
    <message>
        <source>A sector count is missing at character %1.</source>
        <translation>В позиции %1 нет числа секторов.</translation>
    </message>
    <message>
        <source>A sector size is missing at character %1.</source>
        <translation>В позиции %1 нет размера сектора.</translation>
    </message>
    <message>
        <source>The sector count at character %1 is too large.</source>
        <translation>Число секторов в позиции %1 слишком велико.</translation>
    </message>
    <message>
        <source>The sector size at character %1 is too large.</source>
        <translation>Размер сектора в позиции %1 слишком велик.</translation>
    </message>
    <message>
        <source>The memory layout string ends where a size multiplier (&apos; &apos;, &apos;B&apos;, &apos;K&apos; or &apos;M&apos;) should be.</source>
        <translation>Строка описания памяти кончается там, где должен стоять множитель размера (&apos; &apos;, &apos;B&apos;, &apos;K&apos; или &apos;M&apos;).</translation>
    </message>
    <message>
        <source>Unknown size multiplier %1 at character %2 (expected &apos; &apos;, &apos;B&apos;, &apos;K&apos; or &apos;M&apos;).</source>
        <translation>Неизвестный множитель размера %1 в позиции %2 (ожидается &apos; &apos;, &apos;B&apos;, &apos;K&apos; или &apos;M&apos;).</translation>
    </message>
    <message>
        <source>The memory layout string ends where a sector type letter (&apos;a&apos; to &apos;g&apos;) should be.</source>
        <translation>Строка описания памяти кончается там, где должна стоять буква типа сектора (от &apos;a&apos; до &apos;g&apos;).</translation>
    </message>
    <message>
        <source>Unknown sector type %1 at character %2 (expected a letter from &apos;a&apos; to &apos;g&apos;).</source>
        <translation>Неизвестный тип сектора %1 в позиции %2 (ожидается буква от &apos;a&apos; до &apos;g&apos;).</translation>
    </message>
    <message>
        <source>The sectors at %1 and %2 overlap.</source>
        <translation>Секторы по адресам %1 и %2 перекрываются.</translation>
    </message>
    <message>
        <source>byte %1</source>
        <extracomment>A byte that is no printable character, by its value.</extracomment>
        <translation>байт %1</translation>
    </message>
</context>
<context>
    <name>MemoryReader</name>
    <message>
        <source>The range runs past the end of the 32-bit address space.</source>
        <translation>Диапазон выходит за конец 32-битного адресного пространства.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory ends at %1; the range asked for goes further.</source>
        <translation>Память устройства кончается на %1, а запрошенный диапазон идёт дальше.</translation>
    </message>
    <message>
        <source>An upload asks for at most %1 bytes, not %2.</source>
        <translation>За одну выгрузку можно запросить не больше, чем %1 (в байтах), а запрошено %2.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at %2 failed: %3</source>
        <extracomment>%1 bytes, %2 the address, %3 why the read failed.</extracomment>
        <translation>Не удалось прочитать данные (байт: %1) по адресу %2: %3</translation>
    </message>
    <message>
        <source>The unit&apos;s memory has no readable memory at %1.</source>
        <translation>В памяти устройства нет доступной для чтения области по адресу %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 has no readable memory at %2.</source>
        <translation>В памяти устройства «%1» нет доступной для чтения области по адресу %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory ends at %1; the range asked for goes on to %2.</source>
        <translation>Память устройства кончается на %1, а запрошенный диапазон идёт до %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 ends at %2; the range asked for goes on to %3.</source>
        <translation>Память устройства «%1» кончается на %2, а запрошенный диапазон идёт до %3.</translation>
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
    <name>PageButtons</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Больше не спрашивать</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>The attached unit is a model %1. The settings page now shows its options; check them and press Apply again.</source>
        <translation>Подключено устройство модели %1. На странице настроек теперь показаны его параметры; проверьте их и снова нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>SettingsOption</name>
    <message>
        <source>User Speed Limit</source>
        <translation>Пользовательский порог скорости</translation>
    </message>
    <message>
        <source>Highway Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Трасса»</translation>
    </message>
    <message>
        <source>Expert Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Эксперт»</translation>
    </message>
    <message>
        <source>Silent Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Тихий»</translation>
    </message>
    <message>
        <source>City1 Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Город 1»</translation>
    </message>
    <message>
        <source>City2 Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Город 2»</translation>
    </message>
    <message>
        <source>City3 Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Город 3»</translation>
    </message>
    <message>
        <source>Smart Mode Speed Limit</source>
        <translation>Порог скорости в режиме «Смарт»</translation>
    </message>
    <message>
        <source>Excess Speed</source>
        <extracomment>How far above the speed limit the unit starts warning.</extracomment>
        <translation>Допустимое превышение скорости</translation>
    </message>
    <message>
        <source>XBand</source>
        <translation>Диапазон X</translation>
    </message>
    <message>
        <source>K Band</source>
        <translation>Диапазон K</translation>
    </message>
    <message>
        <source>Ka Band</source>
        <translation>Диапазон Ka</translation>
    </message>
    <message>
        <source>Strelka</source>
        <extracomment>The Strelka traffic radar.</extracomment>
        <translation>«Стрелка»</translation>
    </message>
    <message>
        <source>Static Camera</source>
        <translation>Стационарные камеры</translation>
    </message>
    <message>
        <source>Mobile Camera</source>
        <translation>Мобильные камеры</translation>
    </message>
    <message>
        <source>Video Camera</source>
        <translation>Видеокамеры</translation>
    </message>
    <message>
        <source>GPS Distance</source>
        <extracomment>How far ahead of a camera from the database the unit warns.</extracomment>
        <translation>Дистанция оповещения GPS</translation>
    </message>
    <message>
        <source>Alert Priority</source>
        <extracomment>Which warning goes first when a radar and a database camera come together.</extracomment>
        <translation>Приоритет оповещений</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Spoken warnings on or off.</extracomment>
        <translation>Голосовые сообщения</translation>
    </message>
    <message>
        <source>AutoMute</source>
        <translation>Автоприглушение</translation>
    </message>
    <message>
        <source>GMT+</source>
        <extracomment>The time zone: hours added to GMT.</extracomment>
        <translation>Часовой пояс GMT+</translation>
    </message>
    <message>
        <source>Alert Mode</source>
        <translation>Режим оповещений</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Option</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SettingsValue</name>
    <message>
        <source>OFF</source>
        <extracomment>The option&apos;s value: switched off.</extracomment>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The option&apos;s value: switched on.</extracomment>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>GPS Distance chosen by the unit from the speed.</extracomment>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>Alert Priority: the radar&apos;s warning goes first.</extracomment>
        <translation>Радар</translation>
    </message>
    <message>
        <source>GPS</source>
        <extracomment>Alert Priority: the database camera&apos;s warning goes first.</extracomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Alert Priority: neither goes first.</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Highway</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Silent</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Тихий</translation>
    </message>
    <message>
        <source>City1</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Город 1</translation>
    </message>
    <message>
        <source>City2</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Город 2</translation>
    </message>
    <message>
        <source>City3</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Город 3</translation>
    </message>
    <message>
        <source>Smart mode</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Смарт</translation>
    </message>
    <message>
        <source>Bright</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Ярко</translation>
    </message>
    <message>
        <source>Dim</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Приглушённо</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Темно</translation>
    </message>
    <message>
        <source>%1km/h</source>
        <extracomment>A speed in the settings: the number, then the unit.</extracomment>
        <translation>%1 км/ч</translation>
    </message>
    <message>
        <source>%1M</source>
        <extracomment>A distance in metres in the settings.</extracomment>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>%1hours</source>
        <extracomment>The time zone&apos;s hours added to GMT.</extracomment>
        <translation>%1 ч</translation>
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
    <name>UnitAccess</name>
    <message>
        <source>The unit has no alternate setting %1.</source>
        <translation>У устройства нет альтернативной настройки %1.</translation>
    </message>
    <message>
        <source>Bad upload buffer.</source>
        <translation>Неверный буфер для выгрузки.</translation>
    </message>
    <message>
        <source>The unit sent %1 of the %2 bytes asked for.</source>
        <translation>Устройство передало меньше запрошенного (байт: %1 из %2).</translation>
    </message>
</context>
<context>
    <name>UnitAccessSettings</name>
    <message>
        <source>The settings block holds %1 bytes instead of %2.</source>
        <translation>Размер блока настроек в байтах — %1 вместо %2.</translation>
    </message>
    <message>
        <source>SetOption Complete!</source>
        <extracomment>The settings page&apos;s message after Apply, in the unit&apos;s own manner.</extracomment>
        <translation>Настройки записаны!</translation>
    </message>
    <message>
        <source>SetOption Failed!</source>
        <translation>Не удалось записать настройки!</translation>
    </message>
</context>
<context>
    <name>UnitAccessUpgrade</name>
    <message>
        <source>The file holds no image for alternate setting %1.</source>
        <translation>В файле нет образа для альтернативной настройки %1.</translation>
    </message>
    <message>
        <source>The unit has no memory for alternate setting %1.</source>
        <translation>У устройства нет памяти для альтернативной настройки %1.</translation>
    </message>
    <message>
        <source>No image was prepared for writing.</source>
        <translation>Образ для записи не подготовлен.</translation>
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
    <name>UnitChoice</name>
    <message numerus="yes">
        <source>The device at port %1 has %n DFU interfaces; choose one by its path (see: devices)</source>
        <translation>
            <numerusform>У устройства на порту %1 %n интерфейс DFU; выберите нужный по пути (см.: devices)</numerusform>
            <numerusform>У устройства на порту %1 %n интерфейса DFU; выберите нужный по пути (см.: devices)</numerusform>
            <numerusform>У устройства на порту %1 %n интерфейсов DFU; выберите нужный по пути (см.: devices)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units have the serial %1; choose one by its port path (see: devices)</source>
        <translation>
            <numerusform>Серийный номер %1 у %n устройства; выберите нужное по пути порта (см.: devices)</numerusform>
            <numerusform>Серийный номер %1 у %n устройств; выберите нужное по пути порта (см.: devices)</numerusform>
            <numerusform>Серийный номер %1 у %n устройств; выберите нужное по пути порта (см.: devices)</numerusform>
        </translation>
    </message>
    <message>
        <source>No DFU interface has the path, port path or serial %1 (see: devices)</source>
        <translation>Нет интерфейса DFU с путём, путём порта или серийным номером %1 (см.: devices)</translation>
    </message>
    <message numerus="yes">
        <source>%n units are attached; choose one with %1</source>
        <extracomment>%1 is how to choose: an option such as --device, or the window&apos;s chooser.</extracomment>
        <translation>
            <numerusform>Подключено %n устройство; выберите одно с помощью %1</numerusform>
            <numerusform>Подключено %n устройства; выберите одно с помощью %1</numerusform>
            <numerusform>Подключено %n устройств; выберите одно с помощью %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnitJob</name>
    <message>
        <source>the unit is busy reading the model</source>
        <translation>устройство занято: идёт чтение модели</translation>
    </message>
    <message>
        <source>the unit is busy reading memory</source>
        <translation>устройство занято: идёт чтение памяти</translation>
    </message>
    <message>
        <source>the unit is busy reading the database</source>
        <translation>устройство занято: идёт чтение базы камер</translation>
    </message>
    <message>
        <source>the unit is busy writing the settings</source>
        <translation>устройство занято: идёт запись настроек</translation>
    </message>
    <message>
        <source>the unit is busy updating</source>
        <translation>устройство занято: идёт обновление</translation>
    </message>
    <message>
        <source>the unit is busy backing up</source>
        <translation>устройство занято: идёт резервное копирование</translation>
    </message>
    <message>
        <source>the unit is busy restoring a backup</source>
        <translation>устройство занято: идёт восстановление из резервной копии</translation>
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
<context>
    <name>UnitRoster</name>
    <message>
        <source>Model %1 · port %2</source>
        <extracomment>A unit in the chooser: its model and the USB port it hangs on.</extracomment>
        <translation>Модель %1 · порт %2</translation>
    </message>
    <message>
        <source>Unit · port %1</source>
        <extracomment>A unit in the chooser whose model has not been read yet.</extracomment>
        <translation>Устройство · порт %1</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Select the file to update...</source>
        <translation>Выберите файл для обновления...</translation>
    </message>
    <message>
        <source>Please connect the cable!!</source>
        <extracomment>The unit is not connected (or was pulled out).</extracomment>
        <translation>Подключите кабель!!</translation>
    </message>
    <message>
        <source>FW file error</source>
        <extracomment>The firmware file chosen is not for the attached unit&apos;s model.</extracomment>
        <translation>Ошибка файла прошивки</translation>
    </message>
    <message>
        <source>DFU File Loading Error!!</source>
        <translation>Ошибка загрузки файла DFU!</translation>
    </message>
    <message>
        <source>DFU File is not match!! Please, Check file type</source>
        <extracomment>The .dfu file does not fit the unit&apos;s memory.</extracomment>
        <translation>Файл DFU не подходит! Проверьте тип файла.</translation>
    </message>
    <message>
        <source>The update stopped: the unit did not make progress. Check the unit and the cable, then press Update again.</source>
        <translation>Обновление остановлено: устройство перестало отвечать. Проверьте устройство и кабель, затем снова нажмите «Обновить».</translation>
    </message>
    <message>
        <source>The unit is being worked on. If you exit now, that work stops and a memory area being written is left incomplete until it is written again. Exit anyway?</source>
        <translation>С устройством идёт работа. Если выйти сейчас, она прервётся, а записываемая область памяти останется незаписанной до следующей записи. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Erasing &quot;%1&quot; failed: %2</source>
        <translation>Не удалось стереть «%1»: %2</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>DB</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Озвучка</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Other External flash Data</source>
        <translation>Другие данные</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Read the whole unit into a folder</source>
        <translation>Считать всё устройство в папку</translation>
    </message>
    <message>
        <source>Write a backup back into the unit, only where it differs</source>
        <translation>Записать резервную копию обратно в устройство — только то, что отличается</translation>
    </message>
    <message>
        <source>A computer sending an update to the unit</source>
        <translation>Компьютер передаёт обновление на устройство</translation>
    </message>
    <message>
        <source>Memory areas</source>
        <translation>Области памяти</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>The unit the window works on</source>
        <translation>Устройство, с которым работает окно</translation>
    </message>
    <message>
        <source>Chosen unit: not attached</source>
        <translation>Выбранное устройство: не подключено</translation>
    </message>
    <message>
        <source>Unit connected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>No unit</source>
        <translation>Нет устройства</translation>
    </message>
</context>
<context>
    <name>UpdateSequence</name>
    <message>
        <source>the written image was refused</source>
        <translation>записанный образ отклонён</translation>
    </message>
    <message>
        <source>the program was ended</source>
        <translation>программа была закрыта</translation>
    </message>
</context>
<context>
    <name>UpdateSlot</name>
    <message>
        <source>DB</source>
        <extracomment>The camera database&apos;s slot on the update page.</extracomment>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>The voice files&apos; slot on the update page.</extracomment>
        <translation>Озвучка</translation>
    </message>
    <message>
        <source>FW</source>
        <extracomment>The firmware&apos;s slot on the update page.</extracomment>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Other External flash Data</source>
        <extracomment>The slot for any other file of the unit&apos;s external flash.</extracomment>
        <translation>Прочие данные внешней флеш-памяти</translation>
    </message>
</context>
<context>
    <name>UploadChoice</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>Точки пользователя</translation>
    </message>
</context>
<context>
    <name>UsbTransport</name>
    <message>
        <source>no error</source>
        <translation>нет ошибки</translation>
    </message>
    <message>
        <source>the unit is no longer connected</source>
        <translation>устройство больше не подключено</translation>
    </message>
    <message>
        <source>the unit did not answer in time</source>
        <translation>устройство не ответило вовремя</translation>
    </message>
    <message>
        <source>the unit refused the request</source>
        <translation>устройство отклонило запрос</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the unit is in use by another program</source>
        <translation>устройство занято другой программой</translation>
    </message>
    <message>
        <source>USB input/output error</source>
        <translation>ошибка ввода-вывода USB</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <source>Waiting.....</source>
        <translation>Подождите.....</translation>
    </message>
</context>
<context>
    <name>WindowButtons</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Собрать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>База</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Резервная копия…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The update mode button: the settings applied by themselves after an update, or not.</extracomment>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>WindowHelp</name>
    <message>
        <source>Update, read and set up a GPS camera-alert unit over USB.</source>
        <translation>Обновление, чтение и настройка GPS-информатора о камерах (радар-детектора) через USB.</translation>
    </message>
    <message>
        <source>Show a simulated unit whose flash lives in DIR; repeat it for more units. The --sim-* options after a --sim set up that unit; before any --sim, every unit.</source>
        <translation>Показать имитацию устройства, флеш-память которого хранится в папке DIR; повторите для нескольких устройств. Параметры --sim-* после --sim настраивают это устройство, а до первого --sim — все устройства.</translation>
    </message>
    <message>
        <source>Model of a new simulated unit (1 or 2).</source>
        <translation>Модель новой имитации устройства (1 или 2).</translation>
    </message>
    <message>
        <source>Boot loader the simulated unit behaves as: default, or st-stack (one built on ST&apos;s USB device stack).</source>
        <translation>Загрузчик, которым притворяется имитация устройства: default или st-stack (построенный на USB-стеке ST).</translation>
    </message>
    <message>
        <source>Make the simulated unit show a fault, e.g. vanish:upload or error:1:0x1000-0x1FFF (repeatable).</source>
        <translation>Заставить имитацию устройства показать сбой, например vanish:upload или error:1:0x1000-0x1FFF (можно повторять).</translation>
    </message>
    <message>
        <source>Language of the window, such as ru or en (default: the one chosen in the window, else the system&apos;s).</source>
        <translation>Язык окна, например ru или en (по умолчанию — выбранный в окне, иначе язык системы).</translation>
    </message>
</context>
<context>
    <name>Workers</name>
    <message>
        <source>not enough memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
</TS>
