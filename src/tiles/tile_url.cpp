/*
 * Turns an address text into a checked template, and the template into one URL per tile. The
 * checks in parse run on the text first, while the placeholders still show, and then on a sample
 * address that QUrl has parsed. Only a text that passes them all is stored, so url fills in the
 * numbers without checking again.
 */
#include "tiles/tile_url.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gpsu::tiles {

namespace {

// Replaces every occurrence, so a placeholder may appear twice. The numbers bring in no braces, so
// the order of the three steps does not matter: tile 3/4/2 turns "/{z}/{x}/{y}.png" into
// "/3/4/2.png".
QString expand(const QString& text, TileId tile) {
    QString out = text;
    out.replace(QLatin1String("{z}"), QString::number(tile.z));
    out.replace(QLatin1String("{x}"), QString::number(tile.x));
    out.replace(QLatin1String("{y}"), QString::number(tile.y));
    return out;
}

// Gives parse its failure result in one statement; error may be null when the caller wants no
// reason.
std::optional<TileUrlTemplate> refuse(QString* error, const QString& why) {
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<TileUrlTemplate> TileUrlTemplate::parse(const QString& text, QString* error) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return refuse(error, QCoreApplication::translate("TileUrl", "the tile address is empty"));
    for (const char* placeholder : {"{z}", "{x}", "{y}"}) {
        if (!trimmed.contains(QLatin1String(placeholder)))
            //: %1 is one of the placeholders {z}, {x}, {y}
            return refuse(
                error,
                QCoreApplication::translate("TileUrl", "the tile address has no %1").arg(QLatin1String(placeholder)));
    }
    static const QRegularExpression anyPlaceholder(QStringLiteral("\\{[^}]*\\}"));
    // With the known placeholders taken out, whatever still matches is an unknown one, such as
    // "{s}".
    QString rest = trimmed;
    rest.remove(QLatin1String("{z}")).remove(QLatin1String("{x}")).remove(QLatin1String("{y}"));
    if (const auto other = anyPlaceholder.match(rest); other.hasMatch())
        return refuse(error, QCoreApplication::translate("TileUrl", "the tile address has an unknown placeholder %1")
                                 .arg(other.captured()));

    // The numbers stand only in the path or the query: one server for every tile, so
    // that the limit on connections and the cache folder hold for all of them.
    const qsizetype authorityStart = trimmed.indexOf(QLatin1String("://"));
    if (authorityStart < 0)
        return refuse(error, QCoreApplication::translate("TileUrl", "the tile address is not an http(s) address"));
    const qsizetype pathStart = trimmed.indexOf(QLatin1Char('/'), authorityStart + 3);
    const QString authority = trimmed.mid(authorityStart + 3, pathStart < 0 ? -1 : pathStart - authorityStart - 3);
    if (authority.contains(QLatin1Char('{')))
        return refuse(error, QCoreApplication::translate("TileUrl", "the tile address has a placeholder in its host"));

    // Strict parsing rejects braces, so the numbers of tile 0/0/0 stand in for them here.
    const QUrl sample(expand(trimmed, TileId{}), QUrl::StrictMode);
    if (!sample.isValid())
        return refuse(
            error,
            QCoreApplication::translate("TileUrl", "the tile address is not valid: %1").arg(sample.errorString()));
    const QString scheme = sample.scheme(); // QUrl lowers it
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return refuse(error, QCoreApplication::translate("TileUrl", "the tile address is not an http(s) address"));
    if (sample.host().isEmpty())
        return refuse(error, QCoreApplication::translate("TileUrl", "the tile address names no host"));

    TileUrlTemplate parsed;
    parsed.text_ = trimmed;
    parsed.host_ = sample.host();
    return parsed;
}

QUrl TileUrlTemplate::url(TileId tile) const { return QUrl(expand(text_, tile), QUrl::StrictMode); }

} // namespace gpsu::tiles
