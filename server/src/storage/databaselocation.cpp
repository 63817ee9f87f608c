#include "storage/databaselocation.h"

#include <QUrl>
#include <QUrlQuery>

bool DatabaseLocation::isPostgres() const
{
    return driver == QLatin1String("QPSQL");
}

QString DatabaseLocation::describe() const
{
    if (!isPostgres())
        return QStringLiteral("SQLite %1").arg(databaseName);
    return QStringLiteral("PostgreSQL %1 on %2").arg(databaseName, host.isEmpty() ? QStringLiteral("the local socket") : host);
}

DatabaseLocation DatabaseLocation::sqliteIn(const QString &dataDir)
{
    DatabaseLocation location;
    location.driver = QStringLiteral("QSQLITE");
    location.databaseName = dataDir + QStringLiteral("/kestrelwood-server.db");
    return location;
}

std::optional<DatabaseLocation> DatabaseLocation::fromPostgresUrl(const QString &text, QString *error)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("postgres") && scheme != QLatin1String("postgresql"))) {
        *error = QStringLiteral("A database URL looks like postgresql://user:password@host:5432/name");
        return std::nullopt;
    }
    DatabaseLocation location;
    location.driver = QStringLiteral("QPSQL");
    location.databaseName = url.path(QUrl::FullyDecoded).mid(1);
    location.host = url.host(QUrl::FullyDecoded);
    location.port = url.port(-1);
    location.user = url.userName(QUrl::FullyDecoded);
    location.password = url.password(QUrl::FullyDecoded);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
        location.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("sslmode"))) {
        location.connectOptions = QStringLiteral("sslmode=%1")
                                      .arg(query.queryItemValue(QStringLiteral("sslmode"), QUrl::FullyDecoded));
    }
    if (location.databaseName.isEmpty()) {
        *error = QStringLiteral("The database URL names no database");
        return std::nullopt;
    }
    return location;
}
