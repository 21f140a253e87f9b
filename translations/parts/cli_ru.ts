<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</TS>
