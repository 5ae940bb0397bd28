/*
 * Holds a fixed table of HTTP client and server error statuses, each with its standard reason
 * phrase and a German explanation, and looks codes up in it. The table is built once on first use
 * and shared by reference. HttpStatusText scans it in order and returns a copy of the matching
 * record, or an empty record for any other code. Callers such as the download and request code use
 * the phrase as a fallback message and the explanation as the longer text.
 */
#include "lookup/httpstatus.h"

namespace {

// Builds the 45 records from literals; only the codes listed here are known, so success and
// redirect codes such as 200 or 302 fall through to the empty record.
QList<TStatusCode> buildTable()
{
    // The order is not numeric: 418, 420, 444, 449 and 499 follow 451, and HttpStatusTable() hands
    // out exactly this order. Each code appears once, so the first match in the scan is the only
    // one; a duplicate added later in the list would be shadowed by the earlier entry.
    return {
        {400, QStringLiteral("Bad Request"),
         QStringLiteral(
             "Die Anfrage war fehlerhaft aufgebaut und konnte vom Server nicht verarbeitet werden.")},
        {401, QStringLiteral("Unauthorized"),
         QStringLiteral("Die Anfrage kann nicht ohne gültige Authentifizierung durchgeführt werden.")},
        {402, QStringLiteral("Payment Required"),
         QStringLiteral("Der Zugriff ist kostenpflichtig und erst nach einer Zahlung möglich.")},
        {403, QStringLiteral("Forbidden"),
         QStringLiteral(
             "Der Server hat die Anfrage verstanden, verweigert aber den Zugriff auf die Ressource.")},
        {404, QStringLiteral("Not Found"),
         QStringLiteral("Die angeforderte Ressource wurde nicht gefunden. Die Adresse ist falsch oder die "
                        "Ressource existiert nicht mehr.")},
        {405, QStringLiteral("Method Not Allowed"),
         QStringLiteral("Die Anfragemethode wird für diese Ressource nicht unterstützt.")},
        {406, QStringLiteral("Not Acceptable"),
         QStringLiteral(
             "Die Ressource steht nicht in einem Format zur Verfügung, das der Client akzeptiert.")},
        {407, QStringLiteral("Proxy Authentication Required"),
         QStringLiteral("Der Client muss sich zuerst beim Proxy-Server anmelden.")},
        {408, QStringLiteral("Request Timeout"),
         QStringLiteral("Der Server hat zu lange auf die vollständige Anfrage gewartet und die Verbindung "
                        "beendet.")},
        {409, QStringLiteral("Conflict"),
         QStringLiteral("Die Anfrage steht im Widerspruch zum aktuellen Zustand der Ressource.")},
        {410, QStringLiteral("Gone"),
         QStringLiteral(
             "Die angeforderte Ressource ist dauerhaft entfernt worden und nicht mehr verfügbar.")},
        {411, QStringLiteral("Length Required"),
         QStringLiteral("Der Server verlangt die Angabe der Inhaltslänge (Content-Length) in der Anfrage.")},
        {412, QStringLiteral("Precondition Failed"),
         QStringLiteral("Eine in der Anfrage gestellte Vorbedingung wurde vom Server nicht erfüllt.")},
        {413, QStringLiteral("Payload Too Large"),
         QStringLiteral("Der Inhalt der Anfrage ist größer, als der Server verarbeiten will oder kann.")},
        {414, QStringLiteral("URI Too Long"),
         QStringLiteral("Die angefragte Adresse ist länger, als der Server verarbeiten kann.")},
        {415, QStringLiteral("Unsupported Media Type"),
         QStringLiteral("Das Format des gesendeten Inhalts wird vom Server nicht unterstützt.")},
        {416, QStringLiteral("Range Not Satisfiable"),
         QStringLiteral("Der angeforderte Teilbereich der Ressource ist nicht verfügbar.")},
        {417, QStringLiteral("Expectation Failed"),
         QStringLiteral("Die im Kopf „Expect“ genannte Erwartung kann der Server nicht erfüllen.")},
        {421, QStringLiteral("Misdirected Request"),
         QStringLiteral("Die Anfrage wurde an einen Server gerichtet, der keine Antwort liefern kann.")},
        {422, QStringLiteral("Unprocessable Entity"),
         QStringLiteral("Die Anfrage ist formal korrekt, enthält aber inhaltliche Fehler.")},
        {423, QStringLiteral("Locked"), QStringLiteral("Die angeforderte Ressource ist gesperrt.")},
        {424, QStringLiteral("Failed Dependency"),
         QStringLiteral("Die Anfrage schlug fehl, weil eine vorausgehende Anfrage fehlgeschlagen ist.")},
        {425, QStringLiteral("Too Early"),
         QStringLiteral("Der Server will die Anfrage nicht verarbeiten, weil sie wiederholt werden könnte.")},
        {426, QStringLiteral("Upgrade Required"),
         QStringLiteral("Der Client muss auf ein anderes Protokoll wechseln, zum Beispiel eine neuere "
                        "TLS-Version.")},
        {428, QStringLiteral("Precondition Required"),
         QStringLiteral("Der Server verlangt eine bedingte Anfrage, um Konflikte zu vermeiden.")},
        {429, QStringLiteral("Too Many Requests"),
         QStringLiteral("Der Client hat zu viele Anfragen in einem bestimmten Zeitraum gesendet.")},
        {431, QStringLiteral("Request Header Fields Too Large"),
         QStringLiteral("Die Kopfzeilen der Anfrage sind zu groß und werden vom Server nicht verarbeitet.")},
        {451, QStringLiteral("Unavailable For Legal Reasons"),
         QStringLiteral("Die Ressource ist aus rechtlichen Gründen nicht verfügbar.")},
        {418, QStringLiteral("I am a teapot"),
         QStringLiteral("Der Server ist eine Teekanne und kann keinen Kaffee kochen (ein Aprilscherz).")},
        {420, QStringLiteral("Policy Not Fulfilled"),
         QStringLiteral("Die Anfrage erfüllt eine Vorgabe des Servers nicht.")},
        {444, QStringLiteral("No Response"),
         QStringLiteral("Der Server hat die Verbindung ohne Antwort geschlossen.")},
        {449, QStringLiteral("The request should be retried after doing the appropriate action"),
         QStringLiteral("Die Anfrage soll wiederholt werden, nachdem die nötige Aktion ausgeführt wurde.")},
        {499, QStringLiteral("Client Closed Request"),
         QStringLiteral("Der Client hat die Verbindung geschlossen, bevor der Server antworten konnte.")},
        {500, QStringLiteral("Internal Server Error"),
         QStringLiteral("Dies ist ein „Sammel-Statuscode“ für unerwartete Serverfehler.")},
        {501, QStringLiteral("Not Implemented"),
         QStringLiteral("Der Server unterstützt die für die Anfrage nötige Funktion nicht.")},
        {502, QStringLiteral("Bad Gateway"),
         QStringLiteral("Der Server hat als Gateway oder Proxy eine ungültige Antwort erhalten.")},
        {503, QStringLiteral("Service Unavailable"),
         QStringLiteral("Der Dienst ist vorübergehend nicht verfügbar, zum Beispiel wegen Überlastung oder "
                        "Wartung.")},
        {504, QStringLiteral("Gateway Timeout"),
         QStringLiteral("Der Server hat als Gateway oder Proxy nicht rechtzeitig eine Antwort erhalten.")},
        {505, QStringLiteral("HTTP Version not supported"),
         QStringLiteral("Die in der Anfrage verwendete HTTP-Version wird vom Server nicht unterstützt.")},
        {506, QStringLiteral("Variant Also Negotiates"),
         QStringLiteral("Die Inhaltsaushandlung des Servers ist fehlerhaft eingerichtet.")},
        {507, QStringLiteral("Insufficient Storage"),
         QStringLiteral("Der Server hat nicht genug Speicherplatz, um die Anfrage auszuführen.")},
        {508, QStringLiteral("Loop Detected"),
         QStringLiteral("Der Server hat bei der Verarbeitung eine Endlosschleife erkannt.")},
        {509, QStringLiteral("Bandwidth Limit Exceeded"),
         QStringLiteral("Das dem Server zugeteilte Datenvolumen ist überschritten.")},
        {510, QStringLiteral("Not Extended"),
         QStringLiteral("Die Anfrage benötigt Erweiterungen, die der Server nicht kennt.")},
        {511, QStringLiteral("Network Authentication Required"),
         QStringLiteral("Für den Zugang zum Netzwerk ist eine Anmeldung nötig, zum Beispiel in einem "
                        "WLAN-Portal.")},
    };
}

} // namespace

// Returns a reference to the single shared list, so callers can iterate it without copying, and it
// stays valid until program exit.
const QList<TStatusCode> &HttpStatusTable()
{
    // A function-local static is initialised exactly once, even when the first calls come from
    // several threads at the same time, as C++11 guarantees.
    static const QList<TStatusCode> table = buildTable();
    return table;
}

// A linear scan, for example HttpStatusText(404) gives {404, "Not Found", its German text}, while
// HttpStatusText(200) or a negative code gives {0, "", ""}.
TStatusCode HttpStatusText(int code)
{
    // Compares only aNumber; the matching entry is returned as a copy, so a caller that changes it
    // leaves the table unchanged.
    for (const TStatusCode &entry : HttpStatusTable()) {
        if (entry.aNumber == code)
            return entry;
    }
    // Both texts are empty here, so a caller that formats code and phrase as "%1 %2" ends up with
    // the bare code after trimming, as DownloadToMemory does.
    return {};
}
