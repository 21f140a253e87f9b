<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AreaReader</name>
    <message>
        <source>the unit sent %1 of %2 bytes</source>
        <translation>пристрій передав %1 з %2 байтів</translation>
    </message>
    <message>
        <source>The unit was lost while reading the %1 at %2: %3</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;; %3 is why</extracomment>
        <translation>Зв’язок із пристроєм втрачено під час читання пам’яті %1 за адресою %2: %3</translation>
    </message>
    <message>
        <source>The unit refuses to be read: its %1 cannot be read (from %2; read-out protection is on): %3</source>
        <translation>Пристрій не дає себе прочитати: пам’ять %1 не читається (починаючи з адреси %2; увімкнено захист від читання): %3</translation>
    </message>
    <message>
        <source>The unit refuses to be read: its %1 cannot be read (from %2; read-out protection may be on): %3</source>
        <translation>Пристрій не дає себе прочитати: пам’ять %1 не читається (починаючи з адреси %2; можливо, увімкнено захист від читання): %3</translation>
    </message>
    <message>
        <source>Reading the %1 failed at %2: %3</source>
        <translation>Помилка читання пам’яті %1 за адресою %2: %3</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається записати %1: %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own, by its number.</extracomment>
        <translation>помилка %1</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <translation>це пристрій або канал, а не файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це папка, а не файл</translation>
    </message>
    <message>
        <source>it leads to %1: %2</source>
        <translation>він веде до %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundOperation</name>
    <message>
        <source>The image was not prepared for this operation.</source>
        <translation>Образ не підготовлено для цієї операції.</translation>
    </message>
    <message>
        <source>the memory</source>
        <translation>пам’ять</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Зупинено.</translation>
    </message>
</context>
<context>
    <name>BackupAreas</name>
    <message>
        <source>The unit has no alternate setting %1.</source>
        <translation>Пристрій не має альтернативного налаштування %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 is not divided into sectors as the backup&apos;s area %2 to %3 is (a sector at %4).</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;</extracomment>
        <translation>Пам’ять %1 пристрою поділено на сектори не так, як область резервної копії від %2 до %3 (сектор за адресою %4).</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 cannot be read at %2.</source>
        <translation>Пам’ять %1 пристрою не читається за адресою %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 has no memory at %2, which the backup holds.</source>
        <translation>У пам’яті %1 пристрою немає адреси %2, яка є в резервній копії.</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A memory the unit has no name for</extracomment>
        <translation>без назви</translation>
    </message>
    <message>
        <source>%1 (alternate setting %2)</source>
        <extracomment>%1 is the memory&apos;s name as the unit gives it (&quot;External Flash&quot;), %2 the number of its alternate setting</extracomment>
        <translation>%1 (альтернативне налаштування %2)</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>a memory of the unit</comment>
        <extracomment>A memory of the unit, as in: Selecting the External Flash (alternate setting 1) failed</extracomment>
        <translation>пам’ять %1</translation>
    </message>
</context>
<context>
    <name>BackupCheck</name>
    <message>
        <source>The backup&apos;s file %1 cannot be read (%2).</source>
        <translation>Файл резервної копії %1 не читається (%2).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is larger than what it stands for (%2 bytes).</source>
        <translation>Файл резервної копії %1 більший за область, яку він зберігає (%2 байтів).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be opened (%2).</source>
        <translation>Файл резервної копії %1 не відкривається (%2).</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is missing: the folder holds no complete backup.</source>
        <translation>Немає файлу резервної копії %1: у папці немає повної резервної копії.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is damaged: %2.</source>
        <extracomment>%2 says what is wrong with the manifest</extracomment>
        <translation>Файл резервної копії %1 пошкоджено: %2.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is missing.</source>
        <translation>Немає файлу резервної копії %1.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 does not fit its manifest: %2.</source>
        <translation>Файл резервної копії %1 не відповідає маніфесту: %2.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 is damaged: its SHA-256 is not the one in %2.</source>
        <translation>Файл резервної копії %1 пошкоджено: його SHA-256 не збігається з указаним у %2.</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>The backup stopped on an error (%1).</source>
        <translation>Резервне копіювання перервано через помилку (%1).</translation>
    </message>
    <message>
        <source>Choose the folder to back the unit up to</source>
        <translation>Виберіть папку для резервної копії пристрою</translation>
    </message>
    <message>
        <source>Choose the folder to back the unit up to before the update</source>
        <translation>Виберіть папку для резервної копії пристрою перед оновленням</translation>
    </message>
    <message>
        <source>Choose the folder of the backup to restore</source>
        <translation>Виберіть папку резервної копії для відновлення</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <translation>Не вдалося прочитати резервну копію (%1).</translation>
    </message>
    <message>
        <source>The restore stopped on an error (%1).</source>
        <translation>Відновлення перервано через помилку (%1).</translation>
    </message>
</context>
<context>
    <name>BackupManifest</name>
    <message>
        <source>the manifest</source>
        <extracomment>The manifest as a whole, put in for %1 or %2 of the texts below: the manifest has no &quot;format&quot;</extracomment>
        <translation>маніфесті</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <extracomment>%1 is a part of the manifest (&quot;the manifest&quot;, &quot;area 2&quot;, &quot;unit&quot;), %2 the key it misses</extracomment>
        <translation>у %1 немає ключа &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not text</source>
        <translation>у %2 &quot;%1&quot; — не текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a whole number from 0 to %3</source>
        <translation>у %2 &quot;%1&quot; — не ціле число від 0 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a 32-bit 0x-hex address: %3</source>
        <translation>у %2 &quot;%1&quot; — не 32-бітна шістнадцяткова адреса вигляду 0x…: %3</translation>
    </message>
    <message>
        <source>&quot;model_id&quot; is not two hex bytes (&quot;88 77&quot;): %1</source>
        <translation>&quot;model_id&quot; — не два шістнадцяткові байти (&quot;88 77&quot;): %1</translation>
    </message>
    <message>
        <source>area %1</source>
        <extracomment>One of the areas the manifest lists, counted from 1, put in as &quot;the manifest&quot; is: area 2 has no &quot;file&quot;</extracomment>
        <translation>області %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>опис %1 — не об’єкт</translation>
    </message>
    <message>
        <source>%1 is empty or runs past the 32-bit address space</source>
        <translation>опис %1: область порожня або виходить за межі 32-бітного адресного простору</translation>
    </message>
    <message>
        <source>%1 names a file outside the folder: %2</source>
        <translation>у %1 указано файл поза папкою: %2</translation>
    </message>
    <message>
        <source>&quot;sha256&quot; of %1 is not 64 lower-case hex digits</source>
        <translation>у %1 &quot;sha256&quot; — не 64 шістнадцяткові цифри в нижньому регістрі</translation>
    </message>
    <message>
        <source>&quot;data&quot; of %1 is not a list</source>
        <translation>у %1 &quot;data&quot; — не список</translation>
    </message>
    <message>
        <source>&quot;data&quot; of %1 holds something other than [offset, length] pairs</source>
        <translation>у %1 ключ &quot;data&quot; містить не лише пари [offset, length]</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>це не об’єкт JSON</translation>
    </message>
    <message>
        <source>its format is %1; this version reads format %2</source>
        <translation>його формат — %1, а ця версія читає формат %2</translation>
    </message>
    <message>
        <source>&quot;model&quot; is neither 1 nor 2</source>
        <translation>&quot;model&quot; — не 1 і не 2</translation>
    </message>
    <message>
        <source>&quot;unit&quot; is not an object</source>
        <translation>&quot;unit&quot; — не об’єкт</translation>
    </message>
    <message>
        <source>&quot;areas&quot; is not a list of areas</source>
        <translation>&quot;areas&quot; — не список областей</translation>
    </message>
    <message>
        <source>two areas share the file %1</source>
        <translation>дві області посилаються на той самий файл %1</translation>
    </message>
    <message>
        <source>it is not valid JSON (byte %1)</source>
        <translation>це некоректний JSON (байт %1)</translation>
    </message>
    <message>
        <source>it is not valid JSON (a number is out of range)</source>
        <translation>це некоректний JSON (число поза допустимим діапазоном)</translation>
    </message>
    <message>
        <source>it does not hold what a backup manifest holds</source>
        <translation>у ньому немає того, що має бути в маніфесті резервної копії</translation>
    </message>
</context>
<context>
    <name>BackupMessages</name>
    <message>
        <source>The unit was backed up to %1.</source>
        <translation>Резервну копію пристрою збережено в %1.</translation>
    </message>
    <message>
        <source>%1

The update was not started.</source>
        <translation>%1

Оновлення не запущено.</translation>
    </message>
    <message>
        <source>This backup is of a model %1 unit; the attached unit is a model %2.</source>
        <translation>Це резервна копія пристрою моделі %1, а підключено пристрій моделі %2.</translation>
    </message>
    <message>
        <source>Restore the backup made on %1 of a model %2 unit on an unknown port?

The sectors of the attached unit that differ from the backup are erased and written.</source>
        <translation>Відновити резервну копію пристрою моделі %2, зроблену %1 через невідомий порт?

Сектори підключеного пристрою, що відрізняються від резервної копії, буде стерто й записано заново.</translation>
    </message>
    <message>
        <source>Restore the backup made on %1 of a model %2 unit on port %3?

The sectors of the attached unit that differ from the backup are erased and written.</source>
        <translation>Відновити резервну копію пристрою моделі %2, зроблену %1 через порт %3?

Сектори підключеного пристрою, що відрізняються від резервної копії, буде стерто й записано заново.</translation>
    </message>
    <message>
        <source>%1 of %2 sectors of the %3</source>
        <extracomment>%3 is a memory area&apos;s name as the unit gives it, e.g. &quot;Internal Flash&quot;.</extracomment>
        <translation>%3: %1 з %2 секторів</translation>
    </message>
    <message>
        <source>The backup was restored: %1 written.</source>
        <extracomment>%1 lists the areas, such as &quot;3 of 8 sectors of the Internal Flash, ...&quot;.</extracomment>
        <translation>Резервну копію відновлено, записано: %1.</translation>
    </message>
    <message>
        <source>Reading the %1</source>
        <extracomment>%1 is a memory area&apos;s name as the unit gives it, e.g. &quot;Internal Flash&quot;.</extracomment>
        <translation>Читання: %1</translation>
    </message>
    <message>
        <source>Comparing the %1 with the backup</source>
        <translation>Порівняння з резервною копією: %1</translation>
    </message>
    <message>
        <source>Erasing the %1</source>
        <translation>Стирання: %1</translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation>Запис: %1</translation>
    </message>
    <message>
        <source>Verifying the %1</source>
        <translation>Перевірка: %1</translation>
    </message>
    <message>
        <source>Back up the unit before writing? Recommended before a firmware update.</source>
        <translation>Зробити резервну копію пристрою перед записом? Рекомендовано перед оновленням прошивки.</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup.</source>
        <translation>Відновлювати нічого: пристрій уже містить цю резервну копію.</translation>
    </message>
    <message>
        <source>No backup was made, so the update was not started.</source>
        <translation>Резервну копію не зроблено, тому оновлення не запущено.</translation>
    </message>
</context>
<context>
    <name>CameraDescription</name>
    <message>
        <source>%1 in the description</source>
        <translation>%1 в описі</translation>
    </message>
</context>
<context>
    <name>CameraFile</name>
    <message>
        <source>not a camera file: an XML document, but neither GPX nor KML (its root element is &lt;%1&gt;)</source>
        <translation>це не файл камер: документ XML, але не GPX і не KML (його кореневий елемент — &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>not a camera file: its first line is neither the header IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor a point as longitude,latitude,name, and it is no GPX, KML or OV2 file</source>
        <translation>це не файл камер: його перший рядок — не заголовок IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, не заголовок X,Y,TYPE,SPEED,DIRTYPE,DIRECTION і не точка вигляду довгота,широта,назва, і це не файл GPX, KML чи OV2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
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
        <translation>Не вдалося відкрити %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not read: it is larger than %2 bytes (%3 for each of the %4 rows the unit&apos;s database holds).</source>
        <translation>%1 не прочитано: він більший за %2 байтів (по %3 на кожен із %4 рядків, які вміщує база камер пристрою).</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не вдалося прочитати %1: %2.</translation>
    </message>
    <message>
        <source>it holds %1 rows; at most %2 are taken</source>
        <translation>рядків у ньому: %1, а приймається не більше %2</translation>
    </message>
</context>
<context>
    <name>CameraImport</name>
    <message numerus="yes">
        <source>%n line skipped%1</source>
        <extracomment>%1 is empty or a list of the lines, as &quot; (a.txt line 3, line 5)&quot;</extracomment>
        <translation>
            <numerusform>%n рядок пропущено%1</numerusform>
            <numerusform>%n рядки пропущено%1</numerusform>
            <numerusform>%n рядків пропущено%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped%1</source>
        <translation>
            <numerusform>%n рядок пропущено%1</numerusform>
            <numerusform>%n рядки пропущено%1</numerusform>
            <numerusform>%n рядків пропущено%1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.%4</source>
        <extracomment>%1 rows added, %2 duplicates left out, %3 lines skipped; %4 the warnings, each on a line of its own</extracomment>
        <translation>%1, %2, %3.%4</translation>
    </message>
    <message numerus="yes">
        <source>%n row added</source>
        <translation>
            <numerusform>%n рядок додано</numerusform>
            <numerusform>%n рядки додано</numerusform>
            <numerusform>%n рядків додано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows added</source>
        <translation>
            <numerusform>%n рядок додано</numerusform>
            <numerusform>%n рядки додано</numerusform>
            <numerusform>%n рядків додано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate left out</source>
        <translation>
            <numerusform>%n дублікат не додано</numerusform>
            <numerusform>%n дублікати не додано</numerusform>
            <numerusform>%n дублікатів не додано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates left out</source>
        <translation>
            <numerusform>%n дублікат не додано</numerusform>
            <numerusform>%n дублікати не додано</numerusform>
            <numerusform>%n дублікатів не додано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CameraValues</name>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value, as a column name (SPEED) or &quot;Speed Limit in the description&quot;</extracomment>
        <translation>%1: порожнє значення</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1: не ціле число</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: не число</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <extracomment>%2 is the range the value must be in, as &quot;0 to 255&quot;</extracomment>
        <translation>%1: поза допустимим діапазоном (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>it holds %1 cameras; at most %2 are taken</source>
        <translation>камер у ньому: %1, а приймається не більше %2</translation>
    </message>
</context>
<context>
    <name>CameraXml</name>
    <message>
        <source>the document is not %1: its root element is &lt;%2&gt;</source>
        <extracomment>%1 is the format (GPX, KML), %2 the name of the document&apos;s root element</extracomment>
        <translation>документ — не %1: його кореневий елемент — &lt;%2&gt;</translation>
    </message>
    <message>
        <source>line %1 holds bytes that are not UTF-8, as the document says it is: they are read as Latin-1 (Windows-1252)</source>
        <translation>у рядку %1 є байти не в UTF-8, хоча документ заявлено як UTF-8: їх прочитано як Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>line %1: the XML is not well-formed (%2)</source>
        <extracomment>%2 is the XML parser&apos;s own English description of the fault</extracomment>
        <translation>рядок %1: некоректний XML (%2)</translation>
    </message>
</context>
<context>
    <name>CliAreaBars</name>
    <message>
        <source>backup %1</source>
        <translation>копіювання %1</translation>
    </message>
    <message>
        <source>compare %1</source>
        <translation>порівняння %1</translation>
    </message>
    <message>
        <source>erase %1</source>
        <translation>стирання %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>запис %1</translation>
    </message>
    <message>
        <source>verify %1</source>
        <translation>перевірка %1</translation>
    </message>
</context>
<context>
    <name>CliBackup</name>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Пристрій не знайдено: підключіть пристрій у режимі DFU або вкажіть --sim DIR.</translation>
    </message>
    <message>
        <source>%1 %2 KiB</source>
        <extracomment>One area in &quot;Backed up: ...&quot;: its name as the unit gives it (Internal Flash), and its size.</extracomment>
        <translation>%1 %2 КіБ</translation>
    </message>
    <message>
        <source>Backed up: %1 into %2</source>
        <extracomment>%1 lists the areas read (&quot;Internal Flash 1024 KiB, External Flash 8192 KiB&quot;), %2 is the folder.</extracomment>
        <translation>Резервну копію збережено в %2: %1</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup. Verified.</source>
        <translation>Відновлювати нічого: пристрій уже містить цю резервну копію. Перевірено.</translation>
    </message>
    <message>
        <source>Nothing to restore: the unit already holds this backup.</source>
        <translation>Відновлювати нічого: пристрій уже містить цю резервну копію.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n sectors of %2</source>
        <extracomment>One area in &quot;Restored: ...&quot;: %1 sectors written of %n, %2 the area&apos;s name as the unit gives it.</extracomment>
        <translation>
            <numerusform>%1 з %n сектора %2</numerusform>
            <numerusform>%1 з %n секторів %2</numerusform>
            <numerusform>%1 з %n секторів %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <extracomment>%1 lists the areas (&quot;3 of 256 sectors of Internal Flash, ...&quot;).</extracomment>
        <translation>Відновлено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <extracomment>Added to &quot;Restored: ...&quot; when the whole unit was read back and compared.</extracomment>
        <translation>перевірено</translation>
    </message>
    <message>
        <source>Read the whole unit into a folder, to restore it later</source>
        <translation>Зберегти весь вміст пристрою в папку, щоб потім відновити його</translation>
    </message>
    <message>
        <source>Folder to write the backup into (created if missing)</source>
        <translation>Папка для резервної копії (створюється, якщо її немає)</translation>
    </message>
    <message>
        <source>Write a backup back into the unit, only where it differs</source>
        <translation>Записати резервну копію назад у пристрій, лише там, де є відмінності</translation>
    </message>
    <message>
        <source>Folder of the backup</source>
        <translation>Папка резервної копії</translation>
    </message>
    <message>
        <source>Read the whole unit back afterwards and compare</source>
        <translation>Після запису прочитати весь пристрій і порівняти</translation>
    </message>
</context>
<context>
    <name>CliCameraInput</name>
    <message numerus="yes">
        <source>… and %n more line skipped in %1</source>
        <extracomment>After the first skipped lines of a file are listed: how many more it skipped.</extracomment>
        <translation>
            <numerusform>… і ще %n рядок пропущено в %1</numerusform>
            <numerusform>… і ще %n рядки пропущено в %1</numerusform>
            <numerusform>… і ще %n рядків пропущено в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines skipped in %1</source>
        <translation>
            <numerusform>… і ще %n рядок пропущено в %1</numerusform>
            <numerusform>… і ще %n рядки пропущено в %1</numerusform>
            <numerusform>… і ще %n рядків пропущено в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no camera rows; %2 was not written</source>
        <translation>У %1 немає жодної камери; %2 не записано</translation>
    </message>
    <message>
        <source>%1 and %2 hold no camera rows; %3 was not written</source>
        <extracomment>%1 is a list of files (&quot;a.txt, b.gpx&quot;), %2 the last of them.</extracomment>
        <translation>У %1 і %2 немає жодної камери; %3 не записано</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files hold no camera rows; %2 was not written</source>
        <extracomment>%1 is a list of the first files (&quot;a.txt, b.gpx, c.kml&quot;), %n how many more were given.</extracomment>
        <translation>
            <numerusform>У %1 і ще %n файлі немає жодної камери; %2 не записано</numerusform>
            <numerusform>У %1 і ще %n файлах немає жодної камери; %2 не записано</numerusform>
            <numerusform>У %1 і ще %n файлах немає жодної камери; %2 не записано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <source>--device (see: devices)</source>
        <translation>--device (див. devices)</translation>
    </message>
</context>
<context>
    <name>CliDb</name>
    <message>
        <source>Read the camera database and/or the user points into a text file</source>
        <translation>Прочитати базу камер і/або точки користувача в текстовий файл</translation>
    </message>
    <message>
        <source>Read the camera database</source>
        <translation>Прочитати базу камер</translation>
    </message>
    <message>
        <source>Read the user points</source>
        <translation>Прочитати точки користувача</translation>
    </message>
    <message>
        <source>Text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</source>
        <translation>Текстовий файл для запису (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</translation>
    </message>
    <message>
        <source>choose what to read: --db, --user or both</source>
        <translation>укажіть, що читати: --db, --user або обидва</translation>
    </message>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Пристрій не знайдено: підключіть пристрій у режимі DFU або вкажіть --sim DIR.</translation>
    </message>
    <message>
        <source>read</source>
        <extracomment>The label of the progress bar while the database is read.</extracomment>
        <translation>читання</translation>
    </message>
    <message>
        <source>the unit could not be read (%1); no file was written</source>
        <translation>не вдалося прочитати пристрій (%1); файл не записано</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n blocks of 40 records could not be read and are left out</source>
        <translation>
            <numerusform>попередження: %n блок по 40 записів не вдалося прочитати, його пропущено</numerusform>
            <numerusform>попередження: %n блоки по 40 записів не вдалося прочитати, їх пропущено</numerusform>
            <numerusform>попередження: %n блоків по 40 записів не вдалося прочитати, їх пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>Make the KML file and the .dfu database image of a text file</source>
        <translation>Зробити з текстового файлу файл KML і образ бази камер .dfu</translation>
    </message>
    <message>
        <source>Database text file</source>
        <translation>Текстовий файл бази</translation>
    </message>
    <message>
        <source>KML file to write (default: TARNO_DB_YYYYMMDD.kml in the text file&apos;s folder); the .dfu file is named after it</source>
        <translation>Файл KML для запису (типово TARNO_DB_YYYYMMDD.kml у папці текстового файлу); файл .dfu має ту саму назву</translation>
    </message>
    <message>
        <source>%1 holds no database rows: nothing to convert</source>
        <translation>У %1 немає жодного рядка бази: перетворювати нічого</translation>
    </message>
    <message>
        <source>The camera database: read it, convert it into an image, import, export and map camera files</source>
        <translation>База камер: читання, перетворення в образ, імпорт, експорт і карта файлів камер</translation>
    </message>
</context>
<context>
    <name>CliDbFiles</name>
    <message>
        <source>Read camera files (database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX, KML, TomTom OV2, Garmin POI CSV) into one database text file, leaving out duplicates</source>
        <translation>Зібрати файли камер (текст бази, текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, GPX, KML, TomTom OV2, Garmin POI CSV) в один текстовий файл бази без повторів</translation>
    </message>
    <message>
        <source>Camera files, read in this order</source>
        <translation>Файли камер, читаються в цьому порядку</translation>
    </message>
    <message>
        <source>Database text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</source>
        <translation>Текстовий файл бази для запису (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)</translation>
    </message>
    <message>
        <source>Keep every row, also those within 10 m of a camera of the same TYPE and DIRTYPE read before that faces the same way (DIRECTIONs at most 45 degrees apart)</source>
        <translation>Залишити всі рядки, зокрема ті, що ближче ніж за 10 м від уже прочитаної камери того самого TYPE і DIRTYPE, спрямованої в той самий бік (DIRECTION відрізняються не більше ніж на 45 градусів)</translation>
    </message>
    <message>
        <source>Write the rows of a database text file in another format</source>
        <translation>Записати рядки текстового файлу бази в іншому форматі</translation>
    </message>
    <message>
        <source>Database text file (or any camera file import reads)</source>
        <translation>Текстовий файл бази (або будь-який файл камер, який читає import)</translation>
    </message>
    <message>
        <source>igo: X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text; gpx: GPX 1.1 waypoints; ov2: TomTom OV2 points of interest; garmin: Garmin POI Loader CSV</source>
        <translation>igo: текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION; gpx: шляхові точки GPX 1.1; ov2: точки інтересу TomTom OV2; garmin: CSV для Garmin POI Loader</translation>
    </message>
    <message>
        <source>File to write</source>
        <translation>Файл для запису</translation>
    </message>
</context>
<context>
    <name>CliDevices</name>
    <message>
        <source>List the DFU interfaces: PATH&lt;TAB&gt;DESCRIPTION&lt;TAB&gt;SERIAL&lt;TAB&gt;PORT per line</source>
        <translation>Перелічити інтерфейси DFU: по рядку PATH&lt;TAB&gt;DESCRIPTION&lt;TAB&gt;SERIAL&lt;TAB&gt;PORT на кожен</translation>
    </message>
    <message>
        <source>No DFU device found.</source>
        <translation>Пристроїв DFU не знайдено.</translation>
    </message>
</context>
<context>
    <name>CliDfu</name>
    <message>
        <source>Look into .dfu files</source>
        <translation>Перегляд файлів .dfu</translation>
    </message>
    <message>
        <source>Describe a .dfu file: ids, images and their elements</source>
        <translation>Описати файл .dfu: ідентифікатори, образи та їхні елементи</translation>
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
        <translation>Пристрої не знайдено: підключіть пристрої в режимі DFU або вкажіть --sim DIR.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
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
        <translation>помилка</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n units done</source>
        <extracomment>The last line of a job on every unit: %1 units of %n did it.</extracomment>
        <translation>
            <numerusform>Готово: %1 з %n пристрою</numerusform>
            <numerusform>Готово: %1 з %n пристроїв</numerusform>
            <numerusform>Готово: %1 з %n пристроїв</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliGlobalOptions</name>
    <message>
        <source>Use a simulated unit whose flash lives in DIR (created if missing); repeat it for more units (SIM:1, SIM:2, ...). The --sim-* options after a --sim set up that unit; before any --sim, every unit</source>
        <translation>Працювати з імітацією пристрою, чия флеш-пам’ять зберігається в DIR (створюється, якщо її немає); повторіть для кількох пристроїв (SIM:1, SIM:2, ...). Параметри --sim-* після --sim налаштовують цей пристрій, до першого --sim — усі пристрої</translation>
    </message>
    <message>
        <source>Model of a new simulated unit (default 1)</source>
        <translation>Модель нової імітації пристрою (типово 1)</translation>
    </message>
    <message>
        <source>wTransferSize of a simulated unit (default 2048)</source>
        <translation>wTransferSize імітації пристрою (типово 2048)</translation>
    </message>
    <message>
        <source>Let a simulated unit take a real unit&apos;s time</source>
        <translation>Імітація працює так само довго, як справжній пристрій</translation>
    </message>
    <message>
        <source>Boot loader a simulated unit behaves as: default, or st-stack (one built on ST&apos;s USB device stack)</source>
        <translation>Завантажувач, який відтворює імітація: default або st-stack (завантажувач на USB-стеку ST)</translation>
    </message>
    <message>
        <source>Make a simulated unit show a fault, e.g. vanish:upload, stop:erase:2, silent:any, error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (repeatable)</source>
        <translation>Задати імітації пристрою несправність, наприклад vanish:upload, stop:erase:2, silent:any, error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (можна повторювати)</translation>
    </message>
    <message>
        <source>Work on the unit with this interface path, port path or serial (see: devices); needed when more than one unit is attached</source>
        <translation>Працювати з пристроєм із цим шляхом інтерфейсу, шляхом порту або серійним номером (див. devices); потрібно, коли підключено кілька пристроїв</translation>
    </message>
    <message>
        <source>Run the job on every attached unit at once (update, settings apply and backup), one line of progress and one result line per unit</source>
        <translation>Виконати завдання одразу на всіх підключених пристроях (update, settings apply і backup): по рядку перебігу роботи й по рядку результату на кожен пристрій</translation>
    </message>
    <message>
        <source>Show each DFU request and the unit&apos;s answer on stderr</source>
        <translation>Виводити в stderr кожен запит DFU і відповідь пристрою</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРИ</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>КОМАНДИ</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументи</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>Follows an option in the help when it must be given.</extracomment>
        <translation>ОБОВ’ЯЗКОВО</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>Follows an option in the help: the options it must come with.</extracomment>
        <translation>Потребує</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>Follows an option in the help: the options it cannot come with.</extracomment>
        <translation>Несумісний з</translation>
    </message>
    <message>
        <source>Env</source>
        <extracomment>Follows an option in the help: the environment variable that may give it.</extracomment>
        <translation>Змінна середовища</translation>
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
        <translation>Команди</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Показати версію програми й вийти</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>gps-update-cli: update, read and set up a GPS camera-alert unit over USB (DFU)</source>
        <translation>gps-update-cli: оновлення, читання й налаштування GPS-інформатора про камери через USB (DFU)</translation>
    </message>
    <message>
        <source>Language of the texts for people, such as ru or en (default: the system&apos;s)</source>
        <translation>Мова повідомлень, наприклад uk або en (типово — мова системи)</translation>
    </message>
    <message>
        <source>--all works with update, settings apply and backup</source>
        <translation>--all працює з update, settings apply і backup</translation>
    </message>
</context>
<context>
    <name>CliMap</name>
    <message>
        <source>Draw the cameras of camera files on a map, as a PNG picture</source>
        <translation>Намалювати камери з файлів камер на карті, у вигляді зображення PNG</translation>
    </message>
    <message>
        <source>Camera files: database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX or KML</source>
        <translation>Файли камер: текст бази, текст X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, GPX або KML</translation>
    </message>
    <message>
        <source>PNG file to write</source>
        <translation>Файл PNG для запису</translation>
    </message>
    <message>
        <source>Picture size in pixels</source>
        <translation>Розмір зображення в пікселях</translation>
    </message>
    <message>
        <source>Draw a tile server&apos;s map under the cameras, with its credit: the window&apos;s server and tile cache; waits up to %1 s for the tiles, then draws the degree grid where one is missing</source>
        <translation>Підкласти під камери карту із сервера тайлів, із зазначенням її джерела: сервер і кеш тайлів ті самі, що у вікні програми; тайли очікуються до %1 с, на місці відсутніх малюється градусна сітка</translation>
    </message>
    <message>
        <source>The tile server for --tiles: an http(s) address with {z}, {x} and {y} (default: the window&apos;s map/tileUrl setting, else https://tile.openstreetmap.org/{z}/{x}/{y}.png)</source>
        <translation>Сервер тайлів для --tiles: адреса http(s) з {z}, {x} і {y} (типово — налаштування map/tileUrl вікна програми, а без нього https://tile.openstreetmap.org/{z}/{x}/{y}.png)</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, each side %1 to %2 pixels (e.g. 1200x800), not &quot;%3&quot;</source>
        <translation>--size має бути у вигляді ШИРИНАxВИСОТА, кожна сторона від %1 до %2 пікселів (наприклад, 1200x800), а не «%3»</translation>
    </message>
</context>
<context>
    <name>CliMapDrawing</name>
    <message>
        <source>map/tileUrl in the settings file: %1 (give another with --tile-url)</source>
        <translation>map/tileUrl у файлі налаштувань: %1 (укажіть іншу адресу в --tile-url)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>no camera rows in the files given: nothing to map</source>
        <translation>у вказаних файлах немає жодної камери: наносити на карту нічого</translation>
    </message>
    <message numerus="yes">
        <source>none of the %n rows has a position (X and Y numbers): nothing to map</source>
        <translation>
            <numerusform>жоден із %n рядка не має координат (чисел X і Y): наносити на карту нічого</numerusform>
            <numerusform>жоден із %n рядків не має координат (чисел X і Y): наносити на карту нічого</numerusform>
            <numerusform>жоден із %n рядків не має координат (чисел X і Y): наносити на карту нічого</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %n rows have no position (X or Y not a number within range) and are left out</source>
        <translation>
            <numerusform>попередження: %n рядок не має координат (X або Y не число в допустимих межах), його пропущено</numerusform>
            <numerusform>попередження: %n рядки не мають координат (X або Y не число в допустимих межах), їх пропущено</numerusform>
            <numerusform>попередження: %n рядків не мають координат (X або Y не число в допустимих межах), їх пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture could not be made (out of memory?); nothing was written</source>
        <translation>не вдалося намалювати зображення (не вистачило пам’яті?); нічого не записано</translation>
    </message>
</context>
<context>
    <name>CliMapLaunch</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не вдається запустити %1: %2</translation>
    </message>
    <message>
        <source>the map drawing program %1 is not installed (looked for %2)</source>
        <translation>програму малювання карти %1 не встановлено (шукали: %2)</translation>
    </message>
</context>
<context>
    <name>CliMapPicture</name>
    <message>
        <source>gps-update-map-picture: draws the cameras of camera files (run by gps-update-cli db map)</source>
        <translation>gps-update-map-picture: малює камери з файлів камер (її запускає gps-update-cli db map)</translation>
    </message>
    <message>
        <source>Language of the texts for people</source>
        <translation>Мова повідомлень</translation>
    </message>
</context>
<context>
    <name>CliMapTiles</name>
    <message numerus="yes">
        <source>%1 of %n map tiles did not come from %2 within %3 s: the degree grid is drawn in their place</source>
        <extracomment>%1 tiles of %n did not come from the server %2 within %3 seconds.</extracomment>
        <translation>
            <numerusform>Тайли карти не надійшли з %2 за %3 с: %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
            <numerusform>Тайли карти не надійшли з %2 за %3 с: %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
            <numerusform>Тайли карти не надійшли з %2 за %3 с: %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n map tiles could not be had from %2 (it could not be reached, or refused them): the degree grid is drawn in their place</source>
        <translation>
            <numerusform>Не вдалося отримати тайли карти з %2 (сервер недоступний або відмовив): %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
            <numerusform>Не вдалося отримати тайли карти з %2 (сервер недоступний або відмовив): %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
            <numerusform>Не вдалося отримати тайли карти з %2 (сервер недоступний або відмовив): %1 з %n; на їхньому місці намальовано градусну сітку</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliMemory</name>
    <message>
        <source>Read the unit&apos;s memory</source>
        <translation>Читання пам’яті пристрою</translation>
    </message>
    <message>
        <source>Read bytes of the unit&apos;s memory into a file</source>
        <translation>Прочитати байти пам’яті пристрою у файл</translation>
    </message>
    <message>
        <source>Alternate setting (0 internal flash, 1 external flash)</source>
        <translation>Альтернативне налаштування (alternate setting): 0 — внутрішня флеш-пам’ять, 1 — зовнішня</translation>
    </message>
    <message>
        <source>First address, decimal or 0x-hex</source>
        <translation>Початкова адреса, десяткова або шістнадцяткова з 0x</translation>
    </message>
    <message>
        <source>Number of bytes, decimal or 0x-hex</source>
        <translation>Кількість байтів, десяткова або шістнадцяткова з 0x</translation>
    </message>
    <message>
        <source>File to write the bytes to</source>
        <translation>Файл, у який записати байти</translation>
    </message>
    <message>
        <source>bad address: %1</source>
        <translation>неправильна адреса: %1</translation>
    </message>
    <message>
        <source>address does not fit in 32 bits: %1</source>
        <translation>адреса не вміщується в 32 біти: %1</translation>
    </message>
    <message>
        <source>bad length: %1</source>
        <translation>неправильна довжина: %1</translation>
    </message>
    <message>
        <source>length does not fit in 32 bits: %1</source>
        <translation>довжина не вміщується в 32 біти: %1</translation>
    </message>
    <message>
        <source>No unit found: connect the unit in DFU mode, or use --sim DIR.</source>
        <translation>Пристрій не знайдено: підключіть пристрій у режимі DFU або вкажіть --sim DIR.</translation>
    </message>
    <message>
        <source>read</source>
        <extracomment>The label of the progress bar while the memory is read.</extracomment>
        <translation>читання</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>Tell which model is attached (1 or 2) and its identification bytes</source>
        <translation>Показати модель підключеного пристрою (1 або 2) та її ідентифікаційні байти</translation>
    </message>
</context>
<context>
    <name>CliOptionSets</name>
    <message>
        <source>--set takes NUMBER=VALUE, not &quot;%1&quot;</source>
        <translation>--set приймає NUMBER=VALUE, а не «%1»</translation>
    </message>
    <message>
        <source>model %1 has no option %2; its options are 1 to %3</source>
        <translation>модель %1 не має налаштування %2; її налаштування — з 1 по %3</translation>
    </message>
    <message>
        <source>option %1 has no value &quot;%2&quot;; allowed values: %3</source>
        <translation>налаштування %1 не має значення «%2»; допустимі значення: %3</translation>
    </message>
    <message>
        <source>Give option NUMBER (as in its label) the value VALUE, e.g. 13=AUTO</source>
        <translation>Задати налаштуванню з номером NUMBER (як у його назві) значення VALUE, наприклад 13=AUTO</translation>
    </message>
</context>
<context>
    <name>CliParseErrors</name>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Зайвий аргумент: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Зайві аргументи: %1</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>Не вказано команду</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>Не вказано обов’язковий параметр %1</translation>
    </message>
    <message>
        <source>%1: Value %2 not in range %3 to %4</source>
        <translation>%1: значення %2 поза діапазоном від %3 до %4</translation>
    </message>
    <message>
        <source>%1: %2 not in %3</source>
        <translation>%1: значення %2 немає серед %3</translation>
    </message>
    <message>
        <source>%1: 1 required %2 missing</source>
        <translation>%1: не вказано значення %2</translation>
    </message>
    <message>
        <source>%1 requires %2</source>
        <translation>%1 потребує %2</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 несумісний з %2</translation>
    </message>
    <message>
        <source>Run with %1 for more information.</source>
        <translation>Докладніше: запустіть із %1.</translation>
    </message>
</context>
<context>
    <name>CliProgressBoard</name>
    <message>
        <source>waiting</source>
        <extracomment>A unit&apos;s line of progress before its job has begun.</extracomment>
        <translation>очікування</translation>
    </message>
</context>
<context>
    <name>CliSettings</name>
    <message>
        <source>Please connect the cable!!</source>
        <translation>Підключіть кабель!</translation>
    </message>
    <message>
        <source>Show, write and read the unit&apos;s options (the settings block)</source>
        <translation>Показати, записати й прочитати налаштування пристрою (блок налаштувань)</translation>
    </message>
    <message>
        <source>Model 1 or 2 (default: read from the unit)</source>
        <translation>Модель 1 або 2 (типово читається з пристрою)</translation>
    </message>
    <message>
        <source>List each option&apos;s default value and the block they make</source>
        <translation>Перелічити типові значення налаштувань і блок, який із них виходить</translation>
    </message>
    <message>
        <source>Write the options into the unit: the defaults, changed by --set</source>
        <translation>Записати налаштування в пристрій: типові значення зі змінами з --set</translation>
    </message>
    <message>
        <source>Print the block only; write nothing</source>
        <translation>Лише показати блок, нічого не записувати</translation>
    </message>
    <message>
        <source>Show the options the unit holds now</source>
        <translation>Показати налаштування, записані в пристрої зараз</translation>
    </message>
    <message>
        <source>the settings block could not be read from the unit: %1</source>
        <translation>не вдалося прочитати блок налаштувань із пристрою: %1</translation>
    </message>
</context>
<context>
    <name>CliUnitModel</name>
    <message>
        <source>the identification bytes could not be read (%1); the unit is taken as model 2</source>
        <translation>не вдалося прочитати ідентифікаційні байти (%1); пристрій вважається моделлю 2</translation>
    </message>
    <message>
        <source>%1 (the unit was lost while its model was read: %2)</source>
        <extracomment>Follows the window&apos;s &quot;Please connect the cable!!&quot; (%1).</extracomment>
        <translation>%1 (зв’язок із пристроєм зник під час читання моделі: %2)</translation>
    </message>
</context>
<context>
    <name>CliUpdate</name>
    <message>
        <source>%1 erase</source>
        <extracomment>The label of a progress bar: %1 is the slot (DB, Voice, FW, ...).</extracomment>
        <translation>стирання %1</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>запис %1</translation>
    </message>
    <message>
        <source>Verify failed: &quot;%1&quot; could not be read back: %2</source>
        <translation>Перевірку не пройдено: «%1» не вдалося прочитати назад: %2</translation>
    </message>
    <message>
        <source>Verify failed: &quot;%1&quot; differs at %2.</source>
        <translation>Перевірку не пройдено: «%1» відрізняється за адресою %2.</translation>
    </message>
    <message>
        <source>The update is complete, but the settings were not written: %1</source>
        <translation>Оновлення завершено, але налаштування не записано: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <extracomment>The last line of an update: %1 lists the slots written (DB, Voice, FW, ...).</extracomment>
        <translation>Оновлено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <extracomment>Added to &quot;Updated: ...&quot; when every slot was read back and compared.</extracomment>
        <translation>перевірено</translation>
    </message>
    <message>
        <source>settings applied</source>
        <extracomment>Added to &quot;Updated: ...&quot; when the settings block was written too.</extracomment>
        <translation>налаштування записано</translation>
    </message>
    <message>
        <source>The backup failed, so nothing was written: %1</source>
        <translation>Резервну копію не зроблено, тому нічого не записано: %1</translation>
    </message>
    <message>
        <source>The update is complete, but the unit did not leave DFU mode: %1</source>
        <translation>Оновлення завершено, але пристрій не вийшов із режиму DFU: %1</translation>
    </message>
    <message>
        <source>left DFU mode</source>
        <extracomment>Added to &quot;Updated: ...&quot; when the unit was sent out of DFU mode.</extracomment>
        <translation>пристрій вийшов із режиму DFU</translation>
    </message>
    <message>
        <source>Erase and write .dfu files into the unit, slot by slot</source>
        <translation>Стерти й записати в пристрій файли .dfu, слот за слотом</translation>
    </message>
    <message>
        <source>Image for the &quot;DB&quot; slot</source>
        <translation>Образ для слота «DB» (база камер)</translation>
    </message>
    <message>
        <source>Image for the &quot;Voice&quot; slot</source>
        <translation>Образ для слота «Voice» (голосові повідомлення)</translation>
    </message>
    <message>
        <source>Image for the &quot;FW&quot; slot (its path must name the model)</source>
        <translation>Образ для слота «FW» (прошивка; у його шляху має бути вказано модель)</translation>
    </message>
    <message>
        <source>Image for the &quot;Other External flash Data&quot; slot</source>
        <translation>Образ для слота «Other External flash Data» (інші дані зовнішньої флеш-пам’яті)</translation>
    </message>
    <message>
        <source>Read each written image back and compare it</source>
        <translation>Прочитати кожен записаний образ назад і порівняти</translation>
    </message>
    <message>
        <source>After a complete update, send the unit out of DFU mode</source>
        <translation>Після повного оновлення вивести пристрій із режиму DFU</translation>
    </message>
    <message>
        <source>After a complete update, write the settings: the model&apos;s defaults, changed by --set</source>
        <translation>Після повного оновлення записати налаштування: типові значення моделі зі змінами з --set</translation>
    </message>
    <message>
        <source>Back the whole unit up into DIR before anything is written</source>
        <translation>Перед записом зберегти резервну копію всього пристрою в DIR</translation>
    </message>
</context>
<context>
    <name>CommunityText</name>
    <message numerus="yes">
        <source>%n field where 6 are expected</source>
        <translation>
            <numerusform>%n поле замість 6 очікуваних</numerusform>
            <numerusform>%n поля замість 6 очікуваних</numerusform>
            <numerusform>%n полів замість 6 очікуваних</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where 6 are expected</source>
        <translation>
            <numerusform>%n поле замість 6 очікуваних</numerusform>
            <numerusform>%n поля замість 6 очікуваних</numerusform>
            <numerusform>%n полів замість 6 очікуваних</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION</source>
        <translation>рядок %1 — не заголовок X,Y,TYPE,SPEED,DIRTYPE,DIRECTION</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>The database has %1 rows; at most %2 fit below the settings block at 0x00060000. No DFU file was made.</source>
        <translation>Рядків у базі: %1, а нижче блока налаштувань за адресою 0x00060000 вміщується не більше %2. Файл DFU не створено.</translation>
    </message>
    <message>
        <source>Unable to create image from this file...</source>
        <translation>Не вдалося створити образ із цього файлу...</translation>
    </message>
    <message>
        <source>Unable to insert one element in the image...</source>
        <translation>Не вдалося додати елемент до образу...</translation>
    </message>
    <message>
        <source>Making DFU is not succesful!!</source>
        <translation>Не вдалося створити файл DFU!</translation>
    </message>
</context>
<context>
    <name>DatabasePage</name>
    <message>
        <source>Show the map</source>
        <translation>Показати карту</translation>
    </message>
    <message>
        <source>Map tiles from the tile server</source>
        <translation>Підкладка карти із сервера тайлів</translation>
    </message>
    <message>
        <source>Camera files</source>
        <translation>Файли камер</translation>
    </message>
    <message>
        <source>Database text</source>
        <translation>Текст бази камер</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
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
        <translation>ШВИДК.</translation>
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
        <translation>Не вдалося прочитати базу камер (%1).</translation>
    </message>
    <message>
        <source>The unit could not be read (%1). The list shows what was read before that.</source>
        <translation>Не вдалося прочитати пристрій (%1). У списку те, що встигло прочитатися.</translation>
    </message>
    <message>
        <source>Save the database as text</source>
        <translation>Зберегти базу камер як текст</translation>
    </message>
    <message>
        <source>TEXT file</source>
        <translation>Текстовий файл</translation>
    </message>
    <message>
        <source>The list holds %1 rows, %2 more than the unit holds. Open and Import take at most %3 rows of a database text file, so this file could not be opened again. Save it anyway?</source>
        <translation>У списку рядків: %1 — на %2 більше, ніж уміщує пристрій. «Відкрити» та «Імпорт» беруть із текстового файлу бази не більше %3 рядків, тому цей файл потім не відкриється. Усе одно зберегти?</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>Не вдалося записати %1 (%2).</translation>
    </message>
    <message>
        <source>Open a database text file</source>
        <translation>Відкрити текстовий файл бази камер</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>Не вдалося прочитати %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%n row read, %1.%2</source>
        <translation>
            <numerusform>Прочитано %n рядок, %1.%2</numerusform>
            <numerusform>Прочитано %n рядки, %1.%2</numerusform>
            <numerusform>Прочитано %n рядків, %1.%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows read, %1.%2</source>
        <translation>
            <numerusform>Прочитано %n рядок, %1.%2</numerusform>
            <numerusform>Прочитано %n рядки, %1.%2</numerusform>
            <numerusform>Прочитано %n рядків, %1.%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Import camera files</source>
        <translation>Імпорт файлів камер</translation>
    </message>
    <message>
        <source>The files could not be imported (%1).</source>
        <translation>Не вдалося імпортувати файли (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln rows: %2 more than the unit holds</source>
        <translation>
            <numerusform>%1 з %Ln рядка: на %2 більше, ніж уміщує пристрій</numerusform>
            <numerusform>%1 з %Ln рядків: на %2 більше, ніж уміщує пристрій</numerusform>
            <numerusform>%1 з %Ln рядків: на %2 більше, ніж уміщує пристрій</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln rows</source>
        <translation>
            <numerusform>%1 з %Ln рядка</numerusform>
            <numerusform>%1 з %Ln рядків</numerusform>
            <numerusform>%1 з %Ln рядків</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the KML file</source>
        <translation>Зберегти файл KML</translation>
    </message>
    <message>
        <source>XML file</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>The database could not be converted (%1).</source>
        <translation>Не вдалося зібрати базу камер (%1).</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The unit sent %1 of the %2 bytes asked for.</source>
        <translation>Пристрій передав менше, ніж запитано (байтів: %1 з %2).</translation>
    </message>
    <message>
        <source>the external flash</source>
        <translation>зовнішню флеш-пам’ять</translation>
    </message>
</context>
<context>
    <name>DeviceNameWindows</name>
    <message>
        <source>\\.\ names a Windows device, not a file</source>
        <translation>\\.\ позначає пристрій Windows, а не файл</translation>
    </message>
    <message>
        <source>%1 is a Windows device name, not a file</source>
        <translation>%1 — ім’я пристрою Windows, а не файлу</translation>
    </message>
    <message>
        <source>%1 names the Windows device %2, not a file</source>
        <translation>%1 позначає пристрій Windows %2, а не файл</translation>
    </message>
</context>
<context>
    <name>DfuDevice</name>
    <message>
        <source>alternate setting %1</source>
        <extracomment>A memory of the unit, by the USB alternate setting that reaches it.</extracomment>
        <translation>альтернативне налаштування %1</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <extracomment>%1 is a DFU request&apos;s name (DNLOAD, GETSTATUS ...), %2 why it failed.</extracomment>
        <translation>Запит %1 не виконано: %2.</translation>
    </message>
    <message>
        <source>Selecting %1 failed: %2.</source>
        <extracomment>%1 names a memory of the unit (&quot;alternate setting 1&quot;, &quot;the firmware memory&quot;).</extracomment>
        <translation>Не вдалося вибрати %1: %2.</translation>
    </message>
    <message>
        <source>GETSTATUS returned %1 bytes instead of 6.</source>
        <translation>GETSTATUS повернув відповідь довжиною %1 замість 6 байтів.</translation>
    </message>
    <message>
        <source>GETSTATE returned no byte.</source>
        <translation>GETSTATE не повернув жодного байта.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Зупинено.</translation>
    </message>
    <message>
        <source>The unit did not return to dfuIDLE (it last said %1).</source>
        <extracomment>%1 is the unit&apos;s last DFU state and status, e.g. dfuDNBUSY (OK).</extracomment>
        <translation>Пристрій не повернувся в стан dfuIDLE (остання відповідь: %1).</translation>
    </message>
    <message>
        <source>The unit is in state %1 and cannot be used for DFU.</source>
        <extracomment>%1 is a DFU state&apos;s name, such as appIDLE.</extracomment>
        <translation>Пристрій перебуває в стані %1 і не може працювати в режимі DFU.</translation>
    </message>
    <message>
        <source>The unit stayed busy too long (it last said %1).</source>
        <extracomment>%1 is the unit&apos;s last DFU state and status, e.g. dfuDNBUSY (OK).</extracomment>
        <translation>Пристрій надто довго залишається зайнятим (остання відповідь: %1).</translation>
    </message>
    <message>
        <source>The unit reported an error: %1.</source>
        <translation>Пристрій повідомив про помилку: %1.</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>A block of data sent to the unit, by its number; a failure&apos;s text follows.</extracomment>
        <translation>Блок %1</translation>
    </message>
    <message>
        <source>%1: the unit answered %2.</source>
        <extracomment>%1 is what was being done (&quot;Block 2&quot;, &quot;Mass erase&quot;), %2 the unit&apos;s DFU state and status.</extracomment>
        <translation>%1: пристрій відповів %2.</translation>
    </message>
    <message>
        <source>Set address %1</source>
        <translation>Встановлення адреси %1</translation>
    </message>
    <message>
        <source>Erase at %1</source>
        <translation>Стирання за адресою %1</translation>
    </message>
    <message>
        <source>Mass erase</source>
        <translation>Повне стирання</translation>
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
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл порожній.</translation>
    </message>
    <message>
        <source>The file holds only %1, too few for a DfuSe file.</source>
        <extracomment>%1 is a number of bytes, such as &quot;12 bytes&quot;.</extracomment>
        <translation>У файлі лише %1 — надто мало для файлу DfuSe.</translation>
    </message>
    <message>
        <source>The file does not start with &quot;DfuSe&quot;: it is not a DfuSe file.</source>
        <translation>Файл не починається з «DfuSe»: це не файл DfuSe.</translation>
    </message>
    <message>
        <source>The file does not end with a DFU suffix (its &quot;UFD&quot; signature is missing).</source>
        <translation>У кінці файлу немає суфікса DFU (відсутня сигнатура «UFD»).</translation>
    </message>
    <message>
        <source>The file&apos;s suffix gives its own length as %1; only 16 is known.</source>
        <translation>Суфікс файлу вказує свою довжину: %1; відома лише довжина 16.</translation>
    </message>
    <message>
        <source>The file&apos;s CRC does not match its contents (damaged file).</source>
        <translation>CRC файлу не збігається з його вмістом (файл пошкоджено).</translation>
    </message>
    <message>
        <source>The file is DfuSe version %1; only version 1 can be read.</source>
        <translation>Файл DfuSe версії %1; читається лише версія 1.</translation>
    </message>
    <message>
        <source>The file&apos;s header gives its size as %1, but the file holds %2.</source>
        <translation>Заголовок файлу вказує розмір %1, а у файлі %2.</translation>
    </message>
    <message>
        <source>The file holds %1 after its last image that belong to no image.</source>
        <translation>Після останнього образу у файлі залишаються дані (%1), що не належать жодному образу.</translation>
    </message>
    <message>
        <source>The file says it holds %1 images but holds only %2.</source>
        <translation>За заголовком у файлі образів: %1, а насправді лише %2.</translation>
    </message>
    <message>
        <source>Image %1 is cut off: the file ends inside its header.</source>
        <translation>Образ %1 обрізано: файл закінчується всередині його заголовка.</translation>
    </message>
    <message>
        <source>Image %1 does not start with &quot;Target&quot;.</source>
        <translation>Образ %1 не починається з «Target».</translation>
    </message>
    <message>
        <source>Image %1 says it holds %2 but the file ends after %3.</source>
        <extracomment>%2 is a number of bytes (&quot;300 bytes&quot;); %3 a bare number of bytes.</extracomment>
        <translation>Образ %1 заявляє розмір %2, але до кінця файлу залишилося лише байтів: %3.</translation>
    </message>
    <message>
        <source>Image %1 says it has %2 elements, more than its %3 can hold.</source>
        <translation>Образ %1 заявляє елементів: %2 — більше, ніж уміщується в його розмір (%3).</translation>
    </message>
    <message>
        <source>Image %1 brings the file to %2 elements; a file for the unit holds at most %3.</source>
        <translation>З образом %1 кількість елементів у файлі сягає %2, а файл для пристрою може містити не більше %3.</translation>
    </message>
    <message>
        <source>Element %1 of image %2 is cut off: its image ends inside its header.</source>
        <translation>Елемент %1 образу %2 обрізано: образ закінчується всередині заголовка елемента.</translation>
    </message>
    <message>
        <source>Element %1 of image %2 says it holds %3 but its image ends after %4.</source>
        <translation>Елемент %1 образу %2 заявляє розмір %3, але до кінця образу залишилося лише байтів: %4.</translation>
    </message>
    <message>
        <source>Image %1 says it holds %2 but its elements take only %3.</source>
        <translation>Образ %1 заявляє розмір %2, але його елементи займають лише байтів: %3.</translation>
    </message>
    <message>
        <source>A DfuSe file holds at most 255 images; this one has %1.</source>
        <translation>Файл DfuSe може містити не більше 255 образів, а тут їх %1.</translation>
    </message>
    <message>
        <source>A DfuSe file for the unit holds at most %1 elements; these images have %2.</source>
        <translation>Кількість елементів у файлі DfuSe для пристрою — не більше %1, а в цих образах їх %2.</translation>
    </message>
    <message>
        <source>The name of image %1 is longer than 255 bytes.</source>
        <translation>Ім’я образу %1 довше за 255 байтів.</translation>
    </message>
    <message>
        <source>The name of image %1 holds a NUL character.</source>
        <translation>Ім’я образу %1 містить символ NUL.</translation>
    </message>
    <message>
        <source>Image %1 is too large for a DfuSe file.</source>
        <translation>Образ %1 завеликий для файлу DfuSe.</translation>
    </message>
    <message>
        <source>The images are too large for a DfuSe file.</source>
        <translation>Образи завеликі для файлу DfuSe.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Не вдається прочитати файл &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2 long; files over 256 MiB are refused.</source>
        <translation>Розмір файлу &quot;%1&quot; — %2; файли, більші за 256 МіБ, не приймаються.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Не вдається записати файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Operation %1 is neither an erase nor a write.</source>
        <translation>Операція %1 — не стирання і не запис.</translation>
    </message>
    <message>
        <source>The element at %1 (%2) reaches outside the memory %3.</source>
        <extracomment>%3 is the memory&apos;s name as the unit gives it, in quotes: &apos;Internal Flash&apos;.</extracomment>
        <translation>Елемент за адресою %1 (%2) виходить за межі пам’яті %3.</translation>
    </message>
    <message>
        <source>The element at %1 lies in sector %2 of %3, which cannot be erased.</source>
        <translation>Елемент за адресою %1 розташований у секторі %2 пам’яті %3, який не можна стирати.</translation>
    </message>
    <message>
        <source>The element at %1 lies in sector %2 of %3, which cannot be written.</source>
        <translation>Елемент за адресою %1 розташований у секторі %2 пам’яті %3, у який не можна записувати.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a usable DfuSe file. %2</source>
        <extracomment>%2 says what is wrong with the file.</extracomment>
        <translation>Файл &quot;%1&quot; не придатний як файл DfuSe. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds more than 255 images.</source>
        <translation>У файлі &quot;%1&quot; більше 255 образів.</translation>
    </message>
</context>
<context>
    <name>DfuImageEdit</name>
    <message>
        <source>The image name is %1 bytes long; at most 255 fit in a DFU file.</source>
        <translation>Довжина імені образу в байтах — %1, а у файл DFU вміщується не більше 255.</translation>
    </message>
    <message>
        <source>An image name cannot hold a NUL character.</source>
        <translation>Ім’я образу не може містити символ NUL.</translation>
    </message>
    <message>
        <source>Element position %1 is past the end of the image (%2 elements).</source>
        <translation>Позиція елемента %1 за кінцем образу (елементів в образі: %2).</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>No unit has been found.</source>
        <translation>Пристрій не знайдено.</translation>
    </message>
    <message>
        <source>Unknown device path %1.</source>
        <translation>Невідомий шлях до пристрою: %1.</translation>
    </message>
    <message>
        <source>USB devices are switched off.</source>
        <translation>USB-пристрої вимкнено.</translation>
    </message>
</context>
<context>
    <name>ErasedExtents</name>
    <message>
        <source>its stretches of data overlap or are out of order at offset %1</source>
        <translation>його ділянки даних перекриваються або йдуть не по порядку на зміщенні %1</translation>
    </message>
    <message>
        <source>a stretch of data runs past the area&apos;s %1 bytes</source>
        <translation>ділянка даних виходить за межі області розміром %1 байтів</translation>
    </message>
    <message>
        <source>it holds %1 bytes, fewer than its stretches of data need</source>
        <translation>у ньому %1 байтів — менше, ніж потрібно його ділянкам даних</translation>
    </message>
    <message>
        <source>it holds %1 bytes, %2 more than its stretches of data</source>
        <translation>у ньому %1 байтів — на %2 більше, ніж займають його ділянки даних</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>the file ends early</source>
        <translation>файл обривається передчасно</translation>
    </message>
</context>
<context>
    <name>GarminCsv</name>
    <message>
        <source>a quote is not closed</source>
        <translation>лапки не закрито</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>після закривних лапок іде текст</translation>
    </message>
    <message numerus="yes">
        <source>%n field where 3 or 4 are expected</source>
        <translation>
            <numerusform>%n поле замість очікуваних 3 або 4</numerusform>
            <numerusform>%n поля замість очікуваних 3 або 4</numerusform>
            <numerusform>%n полів замість очікуваних 3 або 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where 3 or 4 are expected</source>
        <translation>
            <numerusform>%n поле замість очікуваних 3 або 4</numerusform>
            <numerusform>%n поля замість очікуваних 3 або 4</numerusform>
            <numerusform>%n полів замість очікуваних 3 або 4</numerusform>
        </translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>довгота</translation>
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
        <translation>немає атрибута %1</translation>
    </message>
</context>
<context>
    <name>KmlImport</name>
    <message>
        <source>the point has no coordinates</source>
        <translation>точка не має координат</translation>
    </message>
    <message>
        <source>the coordinates hold more than one point</source>
        <translation>у координатах більше однієї точки</translation>
    </message>
    <message>
        <source>the coordinates are not longitude,latitude</source>
        <translation>координати не у вигляді довгота,широта</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>довгота</translation>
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
        <translation>Нова мова почне діяти після наступного запуску gps-update.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
</context>
<context>
    <name>LayoutReader</name>
    <message>
        <source>The unit&apos;s memory description of alternate setting %1 cannot be read.</source>
        <translation>Не вдається прочитати опис пам’яті пристрою для альтернативного налаштування %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory description of alternate setting %1 (&quot;%2&quot;) is not understood: %3</source>
        <extracomment>%2 is the description exactly as the unit sent it, %3 what is wrong with it.</extracomment>
        <translation>Опис пам’яті пристрою для альтернативного налаштування %1 (&quot;%2&quot;) не розпізнано: %3</translation>
    </message>
    <message>
        <source>The unit describes no memory.</source>
        <translation>Пристрій не описує жодної області пам’яті.</translation>
    </message>
</context>
<context>
    <name>LeaveDfu</name>
    <message>
        <source>The unit&apos;s firmware memory description cannot be read.</source>
        <translation>Не вдається прочитати опис пам’яті прошивки пристрою.</translation>
    </message>
    <message>
        <source>The unit&apos;s firmware memory description is not understood: %1</source>
        <translation>Опис пам’яті прошивки пристрою не розпізнано: %1</translation>
    </message>
    <message>
        <source>the firmware memory</source>
        <translation>пам’ять прошивки</translation>
    </message>
    <message>
        <source>The unit did not leave DFU mode: it answered %1 (%2).</source>
        <extracomment>%1 and %2 are the unit&apos;s DFU state and status, such as dfuERROR and errTARGET.</extracomment>
        <translation>Пристрій не вийшов із режиму DFU: він відповів %1 (%2).</translation>
    </message>
    <message>
        <source>The unit did not leave DFU mode: it stayed in %1.</source>
        <extracomment>%1 is the unit&apos;s DFU state, such as dfuDNBUSY.</extracomment>
        <translation>Пристрій не вийшов із режиму DFU: він залишився в стані %1.</translation>
    </message>
</context>
<context>
    <name>LibusbTransport</name>
    <message>
        <source>USB cannot be used on this machine: %1</source>
        <extracomment>%1 is libusb&apos;s own reason, in English.</extracomment>
        <translation>На цьому комп’ютері не можна працювати з USB: %1</translation>
    </message>
    <message>
        <source>cannot list USB devices: %1</source>
        <translation>не вдається отримати список USB-пристроїв: %1</translation>
    </message>
    <message>
        <source>The DFU interface at %1 has no DFU functional descriptor.</source>
        <translation>Інтерфейс DFU %1 не має функціонального дескриптора DFU.</translation>
    </message>
    <message>
        <source>Permission denied opening the unit at %1. Install the udev rule for 0483:df11 (see the README) and plug the unit in again.</source>
        <translation>Немає прав на відкриття пристрою %1. Установіть правило udev для 0483:df11 (див. README) і підключіть пристрій знову.</translation>
    </message>
    <message>
        <source>Cannot open the unit at %1: %2</source>
        <translation>Не вдається відкрити пристрій %1: %2</translation>
    </message>
    <message>
        <source>The unit at %1 is in use by another program.</source>
        <translation>Пристрій %1 зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>Permission denied claiming the unit at %1. Install the udev rule (see the README).</source>
        <translation>Немає прав на захоплення пристрою %1. Установіть правило udev (див. README).</translation>
    </message>
    <message>
        <source>Cannot claim the unit at %1: %2</source>
        <translation>Не вдається захопити пристрій %1: %2</translation>
    </message>
    <message>
        <source>No DFU interface at %1 (the unit is not connected).</source>
        <translation>Немає інтерфейсу DFU за шляхом %1 (пристрій не підключено).</translation>
    </message>
</context>
<context>
    <name>ListCtrl</name>
    <message>
        <source>There are no items to show in this view.</source>
        <translation>Тут поки що нічого немає.</translation>
    </message>
    <message>
        <source>DFU Files</source>
        <translation>Файли DFU</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Update page</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Database page</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Налаштування</translation>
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
        <translation>інші типи: %1</translation>
    </message>
    <message>
        <source>user points</source>
        <translation>точки користувача</translation>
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
        <translation>Усі</translation>
    </message>
    <message>
        <source>Show every point (Home)</source>
        <extracomment>Home is the key on the keyboard.</extracomment>
        <translation>Показати всі точки (Home)</translation>
    </message>
    <message>
        <source>Show every point</source>
        <translation>Показати всі точки</translation>
    </message>
</context>
<context>
    <name>MemoryLayout</name>
    <message>
        <source>The memory layout string is empty.</source>
        <translation>Рядок опису пам’яті порожній.</translation>
    </message>
    <message>
        <source>The memory layout string does not start with &apos;@&apos;.</source>
        <translation>Рядок опису пам’яті не починається з &apos;@&apos;.</translation>
    </message>
    <message>
        <source>The memory layout string has no &apos;/&apos; after its name.</source>
        <translation>У рядку опису пам’яті немає &apos;/&apos; після імені.</translation>
    </message>
    <message>
        <source>Unexpected %1 at character %2 of the memory layout string, after a sector group.</source>
        <extracomment>%1 is the offending character (&apos;x&apos; or byte 0x01), %2 its position in the string.</extracomment>
        <translation>Неочікуваний символ %1 у позиції %2 рядка опису пам’яті, після групи секторів.</translation>
    </message>
    <message>
        <source>The memory layout string lists no sectors.</source>
        <translation>У рядку опису пам’яті немає жодного сектора.</translation>
    </message>
    <message>
        <source>A &apos;/&apos; should follow the address at character %1.</source>
        <translation>Після адреси в позиції %1 має стояти &apos;/&apos;.</translation>
    </message>
    <message>
        <source>A hexadecimal address (0x...) is missing at character %1.</source>
        <translation>У позиції %1 немає шістнадцяткової адреси (0x...).</translation>
    </message>
    <message>
        <source>The address at character %1 does not fit in 32 bits.</source>
        <translation>Адреса в позиції %1 не вміщується в 32 біти.</translation>
    </message>
    <message>
        <source>A &apos;*&apos; should follow the sector count at character %1.</source>
        <translation>Після кількості секторів у позиції %1 має стояти &apos;*&apos;.</translation>
    </message>
    <message>
        <source>The sector group at character %1 has no sectors.</source>
        <translation>У групі секторів у позиції %1 немає секторів.</translation>
    </message>
    <message>
        <source>The sector group at character %1 has sectors of size 0.</source>
        <translation>У групі секторів у позиції %1 сектори нульового розміру.</translation>
    </message>
    <message>
        <source>The sector size of the group at character %1 does not fit in 32 bits.</source>
        <translation>Розмір сектора групи в позиції %1 не вміщується в 32 біти.</translation>
    </message>
    <message>
        <source>The memory layout string lists more than %1 sectors.</source>
        <translation>У рядку опису пам’яті секторів більше, ніж %1.</translation>
    </message>
    <message>
        <source>The sectors starting at %1 run past the end of the 32-bit address space.</source>
        <translation>Сектори, що починаються з %1, виходять за кінець 32-бітного адресного простору.</translation>
    </message>
    <message>
        <source>A sector count is missing at character %1.</source>
        <translation>У позиції %1 немає кількості секторів.</translation>
    </message>
    <message>
        <source>A sector size is missing at character %1.</source>
        <translation>У позиції %1 немає розміру сектора.</translation>
    </message>
    <message>
        <source>The sector count at character %1 is too large.</source>
        <translation>Кількість секторів у позиції %1 завелика.</translation>
    </message>
    <message>
        <source>The sector size at character %1 is too large.</source>
        <translation>Розмір сектора в позиції %1 завеликий.</translation>
    </message>
    <message>
        <source>The memory layout string ends where a size multiplier (&apos; &apos;, &apos;B&apos;, &apos;K&apos; or &apos;M&apos;) should be.</source>
        <translation>Рядок опису пам’яті закінчується там, де має стояти множник розміру (&apos; &apos;, &apos;B&apos;, &apos;K&apos; або &apos;M&apos;).</translation>
    </message>
    <message>
        <source>Unknown size multiplier %1 at character %2 (expected &apos; &apos;, &apos;B&apos;, &apos;K&apos; or &apos;M&apos;).</source>
        <translation>Невідомий множник розміру %1 у позиції %2 (очікується &apos; &apos;, &apos;B&apos;, &apos;K&apos; або &apos;M&apos;).</translation>
    </message>
    <message>
        <source>The memory layout string ends where a sector type letter (&apos;a&apos; to &apos;g&apos;) should be.</source>
        <translation>Рядок опису пам’яті закінчується там, де має стояти літера типу сектора (від &apos;a&apos; до &apos;g&apos;).</translation>
    </message>
    <message>
        <source>Unknown sector type %1 at character %2 (expected a letter from &apos;a&apos; to &apos;g&apos;).</source>
        <translation>Невідомий тип сектора %1 у позиції %2 (очікується літера від &apos;a&apos; до &apos;g&apos;).</translation>
    </message>
    <message>
        <source>The sectors at %1 and %2 overlap.</source>
        <translation>Сектори за адресами %1 і %2 перекриваються.</translation>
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
        <translation>Діапазон виходить за кінець 32-бітного адресного простору.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory ends at %1; the range asked for goes further.</source>
        <translation>Пам’ять пристрою закінчується на %1, а запитаний діапазон іде далі.</translation>
    </message>
    <message>
        <source>An upload asks for at most %1 bytes, not %2.</source>
        <translation>За одне вивантаження можна запитати не більше ніж %1 (у байтах), а запитано %2.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at %2 failed: %3</source>
        <extracomment>%1 bytes, %2 the address, %3 why the read failed.</extracomment>
        <translation>Не вдалося прочитати дані (байтів: %1) за адресою %2: %3</translation>
    </message>
    <message>
        <source>The unit&apos;s memory has no readable memory at %1.</source>
        <translation>У пам’яті пристрою немає доступної для читання області за адресою %1.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 has no readable memory at %2.</source>
        <translation>У пам’яті пристрою «%1» немає доступної для читання області за адресою %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s memory ends at %1; the range asked for goes on to %2.</source>
        <translation>Пам’ять пристрою закінчується на %1, а запитаний діапазон іде до %2.</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 ends at %2; the range asked for goes on to %3.</source>
        <translation>Пам’ять пристрою «%1» закінчується на %2, а запитаний діапазон іде до %3.</translation>
    </message>
</context>
<context>
    <name>Ov2File</name>
    <message>
        <source>record of unknown type %1</source>
        <translation>запис невідомого типу %1</translation>
    </message>
    <message>
        <source>record runs past the end of the file</source>
        <translation>запис виходить за кінець файлу</translation>
    </message>
    <message>
        <source>record length %1 is below %2</source>
        <translation>довжина запису %1 менша за %2</translation>
    </message>
    <message>
        <source>block runs past the end of the file</source>
        <translation>блок виходить за кінець файлу</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>довгота</translation>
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
        <translation>це не файл OV2 (%1)</translation>
    </message>
    <message>
        <source>%1; the rest of the file is not read</source>
        <translation>%1; решту файлу не прочитано</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Більше не питати</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>The attached unit is a model %1. The settings page now shows its options; check them and press Apply again.</source>
        <translation>Підключено пристрій моделі %1. На сторінці налаштувань тепер показано його параметри; перевірте їх і знову натисніть «Застосувати».</translation>
    </message>
</context>
<context>
    <name>SettingsOption</name>
    <message>
        <source>User Speed Limit</source>
        <translation>Користувацький поріг швидкості</translation>
    </message>
    <message>
        <source>Highway Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Траса»</translation>
    </message>
    <message>
        <source>Expert Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Експерт»</translation>
    </message>
    <message>
        <source>Silent Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Тихий»</translation>
    </message>
    <message>
        <source>City1 Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Місто 1»</translation>
    </message>
    <message>
        <source>City2 Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Місто 2»</translation>
    </message>
    <message>
        <source>City3 Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Місто 3»</translation>
    </message>
    <message>
        <source>Smart Mode Speed Limit</source>
        <translation>Поріг швидкості в режимі «Смарт»</translation>
    </message>
    <message>
        <source>Excess Speed</source>
        <extracomment>How far above the speed limit the unit starts warning.</extracomment>
        <translation>Допустиме перевищення швидкості</translation>
    </message>
    <message>
        <source>XBand</source>
        <translation>Діапазон X</translation>
    </message>
    <message>
        <source>K Band</source>
        <translation>Діапазон K</translation>
    </message>
    <message>
        <source>Ka Band</source>
        <translation>Діапазон Ka</translation>
    </message>
    <message>
        <source>Strelka</source>
        <extracomment>The Strelka traffic radar.</extracomment>
        <translation>«Стрілка»</translation>
    </message>
    <message>
        <source>Static Camera</source>
        <translation>Стаціонарні камери</translation>
    </message>
    <message>
        <source>Mobile Camera</source>
        <translation>Мобільні камери</translation>
    </message>
    <message>
        <source>Video Camera</source>
        <translation>Відеокамери</translation>
    </message>
    <message>
        <source>GPS Distance</source>
        <extracomment>How far ahead of a camera from the database the unit warns.</extracomment>
        <translation>Дистанція оповіщення GPS</translation>
    </message>
    <message>
        <source>Alert Priority</source>
        <extracomment>Which warning goes first when a radar and a database camera come together.</extracomment>
        <translation>Пріоритет оповіщень</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Spoken warnings on or off.</extracomment>
        <translation>Голосові повідомлення</translation>
    </message>
    <message>
        <source>AutoMute</source>
        <translation>Автоприглушення</translation>
    </message>
    <message>
        <source>GMT+</source>
        <extracomment>The time zone: hours added to GMT.</extracomment>
        <translation>Часовий пояс GMT+</translation>
    </message>
    <message>
        <source>Alert Mode</source>
        <translation>Режим оповіщень</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SettingsValue</name>
    <message>
        <source>OFF</source>
        <extracomment>The option&apos;s value: switched off.</extracomment>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The option&apos;s value: switched on.</extracomment>
        <translation>УВІМК</translation>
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
        <translation>Ні</translation>
    </message>
    <message>
        <source>Highway</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Траса</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Silent</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Тихий</translation>
    </message>
    <message>
        <source>City1</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Місто 1</translation>
    </message>
    <message>
        <source>City2</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Місто 2</translation>
    </message>
    <message>
        <source>City3</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Місто 3</translation>
    </message>
    <message>
        <source>Smart mode</source>
        <extracomment>An alert mode, as the unit names it.</extracomment>
        <translation>Смарт</translation>
    </message>
    <message>
        <source>Bright</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Яскраво</translation>
    </message>
    <message>
        <source>Dim</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Приглушено</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The display&apos;s brightness.</extracomment>
        <translation>Темно</translation>
    </message>
    <message>
        <source>%1km/h</source>
        <extracomment>A speed in the settings: the number, then the unit.</extracomment>
        <translation>%1 км/год</translation>
    </message>
    <message>
        <source>%1M</source>
        <extracomment>A distance in metres in the settings.</extracomment>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>%1hours</source>
        <extracomment>The time zone&apos;s hours added to GMT.</extracomment>
        <translation>%1 год</translation>
    </message>
</context>
<context>
    <name>SimBackend</name>
    <message>
        <source>The simulated unit %1 is not connected.</source>
        <translation>Імітований пристрій %1 не підключено.</translation>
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
        <translation>Збій задається одним зі способів:
  vanish:PHASE[:N]            пристрій зникає (ніби його відключили) на N-му запиті фази PHASE
  stop:PHASE[:N]              починаючи з N-го запиту фази PHASE поточна команда ніколи
                              не завершується (GETSTATUS весь час відповідає dfuDNBUSY)
  silent:PHASE[:N]            починаючи з N-го запиту фази PHASE пристрій нічого не відповідає
  error:ALT:FIRST-LAST        команди Set Address, стирання й запису, що зачіпають FIRST..LAST
                              альтернативного налаштування ALT, завершуються в dfuERROR (errTARGET)
  fail-upload:ALT:FIRST-LAST  читання (UPLOAD), що зачіпають FIRST..LAST альтернативного
                              налаштування ALT, відхиляються (stall)
  short-upload:BYTES          читання (UPLOAD) повертає не більше BYTES байтів
  read-protected              увімкнено захист від читання: Set Address і стирання завершуються
                              в dfuERROR (errVENDOR), читання (UPLOAD) відхиляються (stall)
PHASE — одне з: any, set-address, erase, program, upload або status. Запити лічаться від
запуску програми, перший — 1; без N вважається, що N = 1. Числа — десяткові або 0x-hex.
</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a 32-bit number</source>
        <extracomment>%1 names the field (N, ALT, BYTES), %2 is what the user typed there</extracomment>
        <translation>%1 «%2» — не 32-бітне число</translation>
    </message>
    <message>
        <source>%1 takes PHASE[:N]</source>
        <translation>%1 приймає PHASE[:N]</translation>
    </message>
    <message>
        <source>unknown phase &quot;%1&quot;</source>
        <translation>невідома фаза «%1»</translation>
    </message>
    <message>
        <source>N counts from 1</source>
        <translation>N лічиться від 1</translation>
    </message>
    <message>
        <source>%1 takes ALT:FIRST-LAST</source>
        <translation>%1 приймає ALT:FIRST-LAST</translation>
    </message>
    <message>
        <source>ALT %1 is above 255</source>
        <translation>ALT %1 більше за 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIRST-LAST</source>
        <translation>«%1» — не FIRST-LAST</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIRST-LAST of 32-bit numbers</source>
        <translation>«%1» — не FIRST-LAST із 32-бітних чисел</translation>
    </message>
    <message>
        <source>FIRST is above LAST in &quot;%1&quot;</source>
        <translation>у «%1» FIRST більше за LAST</translation>
    </message>
    <message>
        <source>short-upload takes BYTES</source>
        <translation>short-upload приймає BYTES</translation>
    </message>
    <message>
        <source>read-protected takes nothing more</source>
        <translation>read-protected не має параметрів</translation>
    </message>
    <message>
        <source>unknown fault &quot;%1&quot;</source>
        <translation>невідомий збій «%1»</translation>
    </message>
    <message>
        <source>bad fault &quot;%1&quot;: %2
%3</source>
        <extracomment>%1 is the fault as the user typed it, %2 why it is refused, %3 what a fault may look like</extracomment>
        <translation>неправильно задано збій «%1»: %2
%3</translation>
    </message>
</context>
<context>
    <name>SimFlash</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a flash image of %2 bytes</source>
        <translation>%1 — не образ флеш-пам’яті розміром %2 байтів</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
</context>
<context>
    <name>SimFolder</name>
    <message>
        <source>unknown model %1 for a new simulated unit (1 or 2)</source>
        <translation>невідома модель %1 для нового імітованого пристрою (1 або 2)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не вдалося створити %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не вдалося перевірити %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a simulated unit: %2 is missing</source>
        <translation>%1 — не імітований пристрій: немає файлу %2</translation>
    </message>
    <message>
        <source>%1 is not a simulated unit: it holds other files and no alt0.bin or alt1.bin</source>
        <translation>%1 — не імітований пристрій: у папці інші файли й немає ні alt0.bin, ні alt1.bin</translation>
    </message>
</context>
<context>
    <name>SimSetup</name>
    <message>
        <source>--sim-fault needs a simulated unit (--sim DIR)</source>
        <translation>для --sim-fault потрібен імітований пристрій (--sim DIR)</translation>
    </message>
    <message>
        <source>--sim-profile needs a simulated unit (--sim DIR)</source>
        <translation>для --sim-profile потрібен імітований пристрій (--sim DIR)</translation>
    </message>
    <message>
        <source>--sim-profile must be one of %1</source>
        <translation>--sim-profile має бути одним із: %1</translation>
    </message>
    <message>
        <source>--sim-model must be 1 or 2</source>
        <translation>--sim-model має бути 1 або 2</translation>
    </message>
    <message>
        <source>--sim-transfer-size must be 64 to 4096</source>
        <translation>--sim-transfer-size має бути від 64 до 4096</translation>
    </message>
    <message>
        <source>%1 needs a number, not &quot;%2&quot;</source>
        <extracomment>%1 is an option (--sim-model), %2 what the user gave it</extracomment>
        <translation>для %1 потрібне число, а не «%2»</translation>
    </message>
    <message>
        <source>--sim %1 is given twice: each simulated unit needs a folder of its own</source>
        <translation>--sim %1 указано двічі: кожному імітованому пристрою потрібна своя папка</translation>
    </message>
    <message>
        <source>cannot open the simulated unit in %1: %2</source>
        <translation>не вдалося відкрити імітований пристрій у %1: %2</translation>
    </message>
</context>
<context>
    <name>SimUnit</name>
    <message>
        <source>the simulated unit needs a transfer size above 0</source>
        <translation>імітованому пристрою потрібен розмір передавання, більший за 0</translation>
    </message>
</context>
<context>
    <name>TileLoader</name>
    <message>
        <source>map tiles are off: the tile address is not an http(s) address with {z}, {x} and {y}</source>
        <translation>тайли карти вимкнено: адреса тайлів — не адреса http(s) з {z}, {x} і {y}</translation>
    </message>
</context>
<context>
    <name>TileSettings</name>
    <message>
        <source>© OpenStreetMap contributors</source>
        <extracomment>The credit OpenStreetMap asks for under its map tiles, in the words it uses in the language</extracomment>
        <translation>© учасники OpenStreetMap</translation>
    </message>
</context>
<context>
    <name>TileUrl</name>
    <message>
        <source>the tile address is empty</source>
        <translation>адреса тайлів порожня</translation>
    </message>
    <message>
        <source>the tile address has no %1</source>
        <extracomment>%1 is one of the placeholders {z}, {x}, {y}</extracomment>
        <translation>в адресі тайлів немає %1</translation>
    </message>
    <message>
        <source>the tile address has an unknown placeholder %1</source>
        <translation>в адресі тайлів невідома підстановка %1</translation>
    </message>
    <message>
        <source>the tile address is not an http(s) address</source>
        <translation>адреса тайлів — не адреса http(s)</translation>
    </message>
    <message>
        <source>the tile address has a placeholder in its host</source>
        <translation>в адресі тайлів підстановка стоїть в імені сервера</translation>
    </message>
    <message>
        <source>the tile address is not valid: %1</source>
        <translation>адреса тайлів неправильна: %1</translation>
    </message>
    <message>
        <source>the tile address names no host</source>
        <translation>в адресі тайлів не вказано сервер</translation>
    </message>
</context>
<context>
    <name>UnitAccess</name>
    <message>
        <source>The unit has no alternate setting %1.</source>
        <translation>Пристрій не має альтернативного налаштування %1.</translation>
    </message>
    <message>
        <source>Bad upload buffer.</source>
        <translation>Неправильний буфер для вивантаження.</translation>
    </message>
    <message>
        <source>The unit sent %1 of the %2 bytes asked for.</source>
        <translation>Пристрій передав менше, ніж запитано (байтів: %1 з %2).</translation>
    </message>
</context>
<context>
    <name>UnitAccessSettings</name>
    <message>
        <source>The settings block holds %1 bytes instead of %2.</source>
        <translation>Розмір блока налаштувань у байтах — %1 замість %2.</translation>
    </message>
    <message>
        <source>SetOption Complete!</source>
        <extracomment>The settings page&apos;s message after Apply, in the unit&apos;s own manner.</extracomment>
        <translation>Налаштування записано!</translation>
    </message>
    <message>
        <source>SetOption Failed!</source>
        <translation>Не вдалося записати налаштування!</translation>
    </message>
</context>
<context>
    <name>UnitAccessUpgrade</name>
    <message>
        <source>The file holds no image for alternate setting %1.</source>
        <translation>У файлі немає образу для альтернативного налаштування %1.</translation>
    </message>
    <message>
        <source>The unit has no memory for alternate setting %1.</source>
        <translation>Пристрій не має пам’яті для альтернативного налаштування %1.</translation>
    </message>
    <message>
        <source>No image was prepared for writing.</source>
        <translation>Образ для запису не підготовлено.</translation>
    </message>
</context>
<context>
    <name>UnitBackup</name>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не вдалося створити папку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2.</source>
        <translation>Не вдалося замінити %1: %2.</translation>
    </message>
    <message>
        <source>No unit to back up.</source>
        <translation>Немає пристрою для резервного копіювання.</translation>
    </message>
    <message>
        <source>The unit describes no memory that can be read.</source>
        <translation>Пристрій не повідомляє про жодну пам’ять, доступну для читання.</translation>
    </message>
</context>
<context>
    <name>UnitChoice</name>
    <message numerus="yes">
        <source>The device at port %1 has %n DFU interfaces; choose one by its path (see: devices)</source>
        <translation>
            <numerusform>Пристрій на порту %1 має %n інтерфейс DFU; виберіть потрібний за шляхом (див.: devices)</numerusform>
            <numerusform>Пристрій на порту %1 має %n інтерфейси DFU; виберіть потрібний за шляхом (див.: devices)</numerusform>
            <numerusform>Пристрій на порту %1 має %n інтерфейсів DFU; виберіть потрібний за шляхом (див.: devices)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units have the serial %1; choose one by its port path (see: devices)</source>
        <translation>
            <numerusform>%n пристрій має серійний номер %1; виберіть потрібний за шляхом порту (див.: devices)</numerusform>
            <numerusform>%n пристрої мають серійний номер %1; виберіть потрібний за шляхом порту (див.: devices)</numerusform>
            <numerusform>%n пристроїв мають серійний номер %1; виберіть потрібний за шляхом порту (див.: devices)</numerusform>
        </translation>
    </message>
    <message>
        <source>No DFU interface has the path, port path or serial %1 (see: devices)</source>
        <translation>Немає інтерфейсу DFU зі шляхом, шляхом порту або серійним номером %1 (див.: devices)</translation>
    </message>
    <message numerus="yes">
        <source>%n units are attached; choose one with %1</source>
        <extracomment>%1 is how to choose: an option such as --device, or the window&apos;s chooser.</extracomment>
        <translation>
            <numerusform>Підключено %n пристрій; виберіть один за допомогою %1</numerusform>
            <numerusform>Підключено %n пристрої; виберіть один за допомогою %1</numerusform>
            <numerusform>Підключено %n пристроїв; виберіть один за допомогою %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnitJob</name>
    <message>
        <source>the unit is busy reading the model</source>
        <translation>пристрій зайнятий: триває читання моделі</translation>
    </message>
    <message>
        <source>the unit is busy reading memory</source>
        <translation>пристрій зайнятий: триває читання пам’яті</translation>
    </message>
    <message>
        <source>the unit is busy reading the database</source>
        <translation>пристрій зайнятий: триває читання бази камер</translation>
    </message>
    <message>
        <source>the unit is busy writing the settings</source>
        <translation>пристрій зайнятий: триває запис налаштувань</translation>
    </message>
    <message>
        <source>the unit is busy updating</source>
        <translation>пристрій зайнятий: триває оновлення</translation>
    </message>
    <message>
        <source>the unit is busy backing up</source>
        <translation>пристрій зайнятий: триває резервне копіювання</translation>
    </message>
    <message>
        <source>the unit is busy restoring a backup</source>
        <translation>пристрій зайнятий: триває відновлення з резервної копії</translation>
    </message>
</context>
<context>
    <name>UnitModelCheck</name>
    <message>
        <source>The unit was lost while its model was read: %1</source>
        <translation>Зв’язок із пристроєм втрачено під час читання його моделі: %1</translation>
    </message>
</context>
<context>
    <name>UnitRestore</name>
    <message>
        <source>The unit was lost while erasing the %1 at %2: %3 Connect it again and restore again: only sectors that still differ are written.</source>
        <extracomment>%1 names a memory of the unit, as &quot;External Flash (alternate setting 1)&quot;; %3 is why</extracomment>
        <translation>Зв’язок із пристроєм втрачено під час стирання пам’яті %1 за адресою %2: %3 Підключіть його знову й повторіть відновлення: буде записано лише сектори, які все ще відрізняються.</translation>
    </message>
    <message>
        <source>The unit was lost while writing the %1 at %2: %3 Connect it again and restore again: only sectors that still differ are written.</source>
        <translation>Зв’язок із пристроєм втрачено під час запису пам’яті %1 за адресою %2: %3 Підключіть його знову й повторіть відновлення: буде записано лише сектори, які все ще відрізняються.</translation>
    </message>
    <message>
        <source>Restoring the %1 failed erasing the sector at %2 (at %3): %4</source>
        <translation>Не вдалося відновити пам’ять %1: помилка стирання сектора %2 (за адресою %3): %4</translation>
    </message>
    <message>
        <source>Restoring the %1 failed writing the sector at %2 (at %3): %4</source>
        <translation>Не вдалося відновити пам’ять %1: помилка запису сектора %2 (за адресою %3): %4</translation>
    </message>
    <message>
        <source>No unit to restore the backup to.</source>
        <translation>Немає пристрою, на який можна відновити резервну копію.</translation>
    </message>
    <message>
        <source>This backup is of a model %1 unit; the attached unit is a model %2</source>
        <translation>Цю резервну копію зроблено з пристрою моделі %1, а підключено пристрій моделі %2</translation>
    </message>
    <message>
        <source>The %1 differs from the backup at %2, in a sector the unit cannot write.</source>
        <translation>Пам’ять %1 відрізняється від резервної копії за адресою %2, у секторі, який пристрій не може записати.</translation>
    </message>
    <message>
        <source>Verify failed: the %1 differs from the backup at %2.</source>
        <translation>Перевірку не пройдено: пам’ять %1 відрізняється від резервної копії за адресою %2.</translation>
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
        <translation>Пристрій · порт %1</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Select the file to update...</source>
        <translation>Виберіть файл для оновлення...</translation>
    </message>
    <message>
        <source>Please connect the cable!!</source>
        <extracomment>The unit is not connected (or was pulled out).</extracomment>
        <translation>Підключіть кабель!</translation>
    </message>
    <message>
        <source>FW file error</source>
        <extracomment>The firmware file chosen is not for the attached unit&apos;s model.</extracomment>
        <translation>Помилка файлу прошивки</translation>
    </message>
    <message>
        <source>DFU File Loading Error!!</source>
        <translation>Помилка завантаження файлу DFU!</translation>
    </message>
    <message>
        <source>DFU File is not match!! Please, Check file type</source>
        <extracomment>The .dfu file does not fit the unit&apos;s memory.</extracomment>
        <translation>Файл DFU не підходить! Перевірте тип файлу.</translation>
    </message>
    <message>
        <source>The update stopped: the unit did not make progress. Check the unit and the cable, then press Update again.</source>
        <translation>Оновлення зупинено: пристрій перестав відповідати. Перевірте пристрій і кабель, потім знову натисніть «Оновити».</translation>
    </message>
    <message>
        <source>The unit is being worked on. If you exit now, that work stops and a memory area being written is left incomplete until it is written again. Exit anyway?</source>
        <translation>З пристроєм триває робота. Якщо вийти зараз, її буде перервано, а область пам’яті, що записується, залишиться незаписаною до наступного запису. Усе одно вийти?</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
    <message>
        <source>Erasing &quot;%1&quot; failed: %2</source>
        <translation>Не вдалося стерти «%1»: %2</translation>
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
        <translation>Озвучення</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Other External flash Data</source>
        <translation>Інші дані</translation>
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
        <translation>Перебіг</translation>
    </message>
    <message>
        <source>Read the whole unit into a folder</source>
        <translation>Зчитати весь пристрій у папку</translation>
    </message>
    <message>
        <source>Write a backup back into the unit, only where it differs</source>
        <translation>Записати резервну копію назад у пристрій — лише те, що відрізняється</translation>
    </message>
    <message>
        <source>A computer sending an update to the unit</source>
        <translation>Комп’ютер передає оновлення на пристрій</translation>
    </message>
    <message>
        <source>Memory areas</source>
        <translation>Області пам’яті</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>The unit the window works on</source>
        <translation>Пристрій, з яким працює вікно</translation>
    </message>
    <message>
        <source>Chosen unit: not attached</source>
        <translation>Вибраний пристрій: не підключено</translation>
    </message>
    <message>
        <source>Unit connected</source>
        <translation>Пристрій підключено</translation>
    </message>
    <message>
        <source>No unit</source>
        <translation>Немає пристрою</translation>
    </message>
</context>
<context>
    <name>UpdateSequence</name>
    <message>
        <source>the written image was refused</source>
        <translation>записаний образ відхилено</translation>
    </message>
    <message>
        <source>the program was ended</source>
        <translation>програму було закрито</translation>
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
        <translation>Озвучення</translation>
    </message>
    <message>
        <source>FW</source>
        <extracomment>The firmware&apos;s slot on the update page.</extracomment>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Other External flash Data</source>
        <extracomment>The slot for any other file of the unit&apos;s external flash.</extracomment>
        <translation>Інші дані зовнішньої флеш-пам’яті</translation>
    </message>
</context>
<context>
    <name>UploadChoice</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>База камер</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>Точки користувача</translation>
    </message>
</context>
<context>
    <name>UsbTransport</name>
    <message>
        <source>no error</source>
        <translation>немає помилки</translation>
    </message>
    <message>
        <source>the unit is no longer connected</source>
        <translation>пристрій більше не підключено</translation>
    </message>
    <message>
        <source>the unit did not answer in time</source>
        <translation>пристрій не відповів вчасно</translation>
    </message>
    <message>
        <source>the unit refused the request</source>
        <translation>пристрій відхилив запит</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>the unit is in use by another program</source>
        <translation>пристрій зайнятий іншою програмою</translation>
    </message>
    <message>
        <source>USB input/output error</source>
        <translation>помилка введення-виведення USB</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <source>Waiting.....</source>
        <translation>Зачекайте.....</translation>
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
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Зчитати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Зібрати</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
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
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Резервна копія…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Відновити…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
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
        <translation>Оновлення, читання й налаштування GPS-інформатора про камери (радар-детектора) через USB.</translation>
    </message>
    <message>
        <source>Show a simulated unit whose flash lives in DIR; repeat it for more units. The --sim-* options after a --sim set up that unit; before any --sim, every unit.</source>
        <translation>Показати імітацію пристрою, флеш-пам’ять якого зберігається в папці DIR; повторіть для кількох пристроїв. Параметри --sim-* після --sim налаштовують цей пристрій, а до першого --sim — усі пристрої.</translation>
    </message>
    <message>
        <source>Model of a new simulated unit (1 or 2).</source>
        <translation>Модель нової імітації пристрою (1 або 2).</translation>
    </message>
    <message>
        <source>Boot loader the simulated unit behaves as: default, or st-stack (one built on ST&apos;s USB device stack).</source>
        <translation>Завантажувач, який відтворює імітація пристрою: default або st-stack (побудований на USB-стеку ST).</translation>
    </message>
    <message>
        <source>Make the simulated unit show a fault, e.g. vanish:upload or error:1:0x1000-0x1FFF (repeatable).</source>
        <translation>Змусити імітацію пристрою показати збій, наприклад vanish:upload або error:1:0x1000-0x1FFF (можна повторювати).</translation>
    </message>
    <message>
        <source>Language of the window, such as ru or en (default: the one chosen in the window, else the system&apos;s).</source>
        <translation>Мова вікна, наприклад uk або en (типово — вибрана у вікні, інакше мова системи).</translation>
    </message>
</context>
<context>
    <name>Workers</name>
    <message>
        <source>not enough memory</source>
        <translation>не вистачає пам’яті</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>невідома помилка</translation>
    </message>
</context>
</TS>
