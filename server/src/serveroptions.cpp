#include "serveroptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

const QString ServerOptions::defaultClientId = QStringLiteral("4b65737472656c776f6f64436865636b");

namespace {

struct OptionSource
{
    QCommandLineParser &parser;
    const QProcessEnvironment &environment;

    QString value(const QString &option, const QString &variable) const
    {
        if (parser.isSet(option))
            return parser.value(option);
        return environment.value(variable);
    }
};

bool validRealm(const QString &realm)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9-]{0,62}$"));
    return pattern.match(realm).hasMatch();
}

bool validClientId(const QString &clientId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]{1,128}$"));
    return pattern.match(clientId).hasMatch();
}

QString defaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Kestrelwood/Server");
}

QStringList clientIdsFrom(const QCommandLineParser &parser, const QProcessEnvironment &environment)
{
    if (parser.isSet(QStringLiteral("client-id")))
        return parser.values(QStringLiteral("client-id"));
    const QString listed = environment.value(QStringLiteral("KESTRELWOOD_CLIENT_IDS"));
    if (listed.trimmed().isEmpty())
        return {ServerOptions::defaultClientId};
    return listed.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

// Each option's line ends in an example, so that --help alone is enough to
// start a server.
void addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("Address to listen on (KESTRELWOOD_LISTEN, default 127.0.0.1). Example: --listen 0.0.0.0"), QStringLiteral("address")},
        {QStringLiteral("port"), QStringLiteral("Port to listen on, 0 for any free one (KESTRELWOOD_PORT, default 8080). Example: --port 8443"), QStringLiteral("port")},
        {QStringLiteral("data-dir"), QStringLiteral("Folder of the SQLite database and the token secret (KESTRELWOOD_DATA_DIR, default ~/.local/share/Kestrelwood/Server). Example: --data-dir /var/lib/kestrelwood-server"), QStringLiteral("dir")},
        {QStringLiteral("database-url"), QStringLiteral("PostgreSQL URL postgresql://user:password@host:port/name instead of SQLite (KESTRELWOOD_DATABASE_URL). Example: --database-url postgresql://checkbook:secret@db/checkbook"), QStringLiteral("url")},
        {QStringLiteral("realm"), QStringLiteral("Identity realm name (KESTRELWOOD_REALM, default kestrelwood). Example: --realm family"), QStringLiteral("name")},
        {QStringLiteral("client-id"), QStringLiteral("A registered client id; repeat for several (KESTRELWOOD_CLIENT_IDS, comma-separated). Example: --client-id 4b65737472656c776f6f64436865636b"), QStringLiteral("id")},
        {QStringLiteral("feed-dir"), QStringLiteral("Folder served under /downloads/ as the update feed (KESTRELWOOD_FEED_DIR). Example: --feed-dir /srv/kestrelwood/feed"), QStringLiteral("dir")},
        {QStringLiteral("token-secret-file"), QStringLiteral("File holding the token signing secret (KESTRELWOOD_TOKEN_SECRET_FILE; KESTRELWOOD_TOKEN_SECRET gives the secret itself). Example: --token-secret-file /etc/kestrelwood-server/token-secret"), QStringLiteral("file")},
        {QStringLiteral("tls-cert"), QStringLiteral("PEM certificate for HTTPS (KESTRELWOOD_TLS_CERT). Example: --tls-cert /etc/kestrelwood-server/fullchain.pem"), QStringLiteral("file")},
        {QStringLiteral("tls-key"), QStringLiteral("PEM private key for HTTPS (KESTRELWOOD_TLS_KEY). Example: --tls-key /etc/kestrelwood-server/privkey.pem"), QStringLiteral("file")},
    });
}

bool readAddressAndPort(const OptionSource &source, ServerOptions &options, QString *error)
{
    const QString listen = source.value(QStringLiteral("listen"), QStringLiteral("KESTRELWOOD_LISTEN"));
    if (!listen.isEmpty() && !options.listenAddress.setAddress(listen)) {
        *error = QStringLiteral("Not an IP address: %1").arg(listen);
        return false;
    }
    const QString port = source.value(QStringLiteral("port"), QStringLiteral("KESTRELWOOD_PORT"));
    if (port.isEmpty())
        return true;
    bool ok = false;
    const uint number = port.toUInt(&ok);
    if (!ok || number > 65535) {
        *error = QStringLiteral("Not a port number: %1").arg(port);
        return false;
    }
    options.port = quint16(number);
    return true;
}

bool readIdentity(const OptionSource &source, ServerOptions &options, QString *error)
{
    const QString realm = source.value(QStringLiteral("realm"), QStringLiteral("KESTRELWOOD_REALM"));
    if (!realm.isEmpty())
        options.realm = realm;
    if (!validRealm(options.realm)) {
        *error = QStringLiteral("A realm is lower-case letters, digits and dashes: %1").arg(options.realm);
        return false;
    }
    options.clientIds = clientIdsFrom(source.parser, source.environment);
    for (const QString &clientId : std::as_const(options.clientIds)) {
        if (!validClientId(clientId)) {
            *error = QStringLiteral("Not a client id: %1").arg(clientId);
            return false;
        }
    }
    return true;
}

bool readStorageAndSecrets(const OptionSource &source, ServerOptions &options, QString *error)
{
    options.dataDir = source.value(QStringLiteral("data-dir"), QStringLiteral("KESTRELWOOD_DATA_DIR"));
    if (options.dataDir.isEmpty())
        options.dataDir = defaultDataDir();
    options.dataDir = QDir(options.dataDir).absolutePath();
    options.databaseUrl = source.value(QStringLiteral("database-url"), QStringLiteral("KESTRELWOOD_DATABASE_URL"));
    options.feedDir = source.value(QStringLiteral("feed-dir"), QStringLiteral("KESTRELWOOD_FEED_DIR"));
    if (!options.feedDir.isEmpty() && !QFileInfo(options.feedDir).isDir()) {
        *error = QStringLiteral("The feed folder %1 does not exist").arg(options.feedDir);
        return false;
    }
    options.tokenSecretFile = source.value(QStringLiteral("token-secret-file"), QStringLiteral("KESTRELWOOD_TOKEN_SECRET_FILE"));
    options.tokenSecret = source.environment.value(QStringLiteral("KESTRELWOOD_TOKEN_SECRET")).toUtf8();
    options.tlsCertificateFile = source.value(QStringLiteral("tls-cert"), QStringLiteral("KESTRELWOOD_TLS_CERT"));
    options.tlsKeyFile = source.value(QStringLiteral("tls-key"), QStringLiteral("KESTRELWOOD_TLS_KEY"));
    if (options.tlsCertificateFile.isEmpty() != options.tlsKeyFile.isEmpty()) {
        *error = QStringLiteral("HTTPS needs both --tls-cert and --tls-key");
        return false;
    }
    return true;
}

} // namespace

std::optional<ServerOptions> ServerOptions::parse(const QStringList &arguments,
                                                  const QProcessEnvironment &environment,
                                                  QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Identity, account and data services for Kestrelwood Checkbook. Each option falls back to "
                       "the environment variable named beside it.\n"
                       "Example: kestrelwood-server --listen 0.0.0.0 --port 8443 --data-dir /var/lib/kestrelwood-server"));
    addOptions(parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText() + QStringLiteral("\nRun \"kestrelwood-server --help\" for the options.");
        return std::nullopt;
    }
    ServerOptions options;
    if (parser.isSet(QStringLiteral("help"))) {
        options.helpRequested = true;
        options.helpText = parser.helpText();
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.versionRequested = true;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    const OptionSource source{parser, environment};
    if (!readAddressAndPort(source, options, error) || !readIdentity(source, options, error)
        || !readStorageAndSecrets(source, options, error)) {
        return std::nullopt;
    }
    return options;
}
