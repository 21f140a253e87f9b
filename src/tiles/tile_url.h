#pragma once
// Which tile is meant and where to ask for it. The address comes from a template in the
// settings file, which anyone can edit: only an http(s) server with a fixed host is taken,
// so a template can never lead the program to a local file or another kind of resource.

#include <cstdint>
#include <optional>

#include <QString>
#include <QUrl>

namespace gpsu::tiles {

inline constexpr int MAX_TILE_ZOOM = 19;

// A tile of the Web Mercator pyramid: at zoom z the world is 2^z tiles across and down,
// x eastward from 180°W, y southward from the northern edge.
struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;
    bool operator==(const TileId&) const = default;
    // One number per tile up to MAX_TILE_ZOOM, for hash tables.
    std::uint64_t key() const { return (std::uint64_t(z) << 40) | (std::uint64_t(x) << 20) | std::uint64_t(y); }
    bool valid() const { return z >= 0 && z <= MAX_TILE_ZOOM && x >= 0 && y >= 0 && x < (1 << z) && y < (1 << z); }
};

class TileUrlTemplate {
public:
    // A template holds {z}, {x} and {y} (each at least once, in the path or query) and
    // no other {placeholder}; its scheme is http or https and it names a host. Else
    // nothing, and error says why.
    static std::optional<TileUrlTemplate> parse(const QString& text, QString* error = nullptr);

    const QString& text() const { return text_; }
    QString host() const { return host_; }
    // The template with the tile's numbers in it.
    QUrl url(TileId tile) const;

private:
    QString text_;
    QString host_;
};

} // namespace gpsu::tiles
