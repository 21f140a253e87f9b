#pragma once
// The database page: the camera list beside its map, Upload (read the unit), Open and
// Save (the text file), Import (merge camera files), Convert (the KML file and the
// database image, handed to the update page), the row count, and the DB and USER boxes
// that say which tables the last Upload read. The rows live in the camera list, shown
// through the list and read by the map.

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QSplitter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/camera_list_adaptor.h"
#include "app/map_view.h"
#include "app/page_context.h"
#include "app/window_page.h"
#include "listctrl/xlistctrl.h"
#include "skin/skin_button.h"
#include "tiles/tile_settings.h"

namespace gpsu::tiles {
class TileLoader;
}

namespace gpsu::app {

class DatabasePage : public WindowPage {
public:
    explicit DatabasePage(PageContext& context);
    ~DatabasePage() override;

    std::vector<ControlPlace> places() override;
    void setUp() override;
    void setVisible(bool shown) override;
    // Upload needs the unit.
    void unitChanged(bool ready) override { upload_.setEnabled(ready); }

    // Whether the list holds rows, each time it may have changed (the window offers
    // Update then); where a converted image goes.
    void setOnListChanged(std::function<void(bool any)> f) { onListChanged_ = std::move(f); }
    void setOnConverted(std::function<void(const std::string& dfuPath)> f) { onConverted_ = std::move(f); }

    void onUpload();
    void onSave();
    void onOpen();
    void onImport();
    void onConvert();

    const db::CameraList& cameras() const { return rows_.cameras(); }
    // Shows cameras in place of the rows, as a load does.
    void setCameras(db::CameraList cameras);
    CXListCtrl& list() { return list_; }
    MapView& map() { return map_; }
    // The folder of the text file opened last ("" unless one was), where Convert puts its
    // files without asking; the image Convert made last.
    const std::string& textFolder() const { return textFolder_; }
    const std::string& convertedDfu() const { return convertedDfu_; }
    // Where the map's tiles come from, in place of the settings file's (before the map is
    // first shown).
    void setTileSettings(tiles::TileSettings settings) { tileSettings_ = std::move(settings); }

private:
    // The rows a load gave, with the list rows made for them; the count and the map follow.
    void fillList(db::CameraList cameras, std::vector<CXListRow> rows);
    void listChanged();
    void showRowCount();
    void setFileCommandsEnabled(bool save, bool convert, bool open, bool import);
    // Upload's end: the rows read, or why not.
    struct Upload;
    void uploadEnded(Upload& upload);

    // The map beside the list (database_map.cpp).
    void setUpMap();
    void onMapToggled(bool shown);
    void onTilesToggled(bool on);
    // The map shows the list's rows as they are now (when it is shown; else when it is).
    void refreshMapRows();
    void onMapRowClicked(std::size_t row);
    void onMapRowMoved(std::size_t row, double x, double y);
    void onRowSelected(int row);
    void onCellEdited(int row, int column);

    PageContext& context_;
    // The list and its map share the list's place; declared before them, so that they
    // leave it before it goes.
    QSplitter split_;
    // The map's tiles, made when the map is first shown; before the map, which paints them.
    std::unique_ptr<tiles::TileLoader> tiles_;
    std::optional<tiles::TileSettings> tileSettings_;
    MapView map_;
    CXListCtrl list_;
    CameraListAdaptor rows_{list_};
    QLabel rowCount_;
    QCheckBox db_, user_, showMap_, showTiles_;
    CSkinButton upload_, save_, convert_, open_, import_;
    std::string textFolder_;
    std::string convertedDfu_;
    bool selectingFromMap_ = false;
    std::function<void(bool)> onListChanged_;
    std::function<void(const std::string&)> onConverted_;
};

} // namespace gpsu::app
