#pragma once
// The window's control ids: each control's object name is its id, by which the window
// lays it out and tests find it.

namespace gpsu::app {

// Control ids of the window, kept where they name a control's role.
enum ControlId {
    IDC_BANNER = 1000,
    IDC_PAGE_UPDATE = 1001,
    IDC_LIST_UPDATE = 1002,
    IDC_PAGE_SETTINGS = 1003,
    IDC_LIST_SETTINGS = 1004,
    IDC_UPDATE = 1005,
    IDC_EXIT = 1006,
    IDC_MODE = 1007,
    IDC_PICTURE = 1008,
    IDC_DEFAULT = 1009,
    IDC_APPLY = 1010,
    IDC_UPLOAD = 1011,
    IDC_PAGE_DATABASE = 1012,
    IDC_LIST_DATABASE = 1013,
    IDC_SAVE = 1014,
    IDC_CONVERT = 1015,
    IDC_LAMP = 1017,
    IDC_CHECK_DB = 1019,
    IDC_OPEN = 1020,
    IDC_CHECK_USER = 1021,
    IDC_IMPORT = 1022,
    IDC_ROW_COUNT = 1023,
    IDC_DATABASE_SPLIT = 1024,
    IDC_MAP = 1025,
    IDC_MAP_VIEW = 1026,
    IDC_TILES = 1027,
    IDC_UNIT_CHOOSER = 1028,
    IDC_BACKUP = 1029,
    IDC_RESTORE = 1030,
};

} // namespace gpsu::app
