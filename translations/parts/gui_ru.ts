<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
