<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Подключите кабель!</translation>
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
</TS>
