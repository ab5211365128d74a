/*
 * Holds the dialog's translated strings as static UTF-8 tables, one array per language with one
 * entry per text identifier, and looks them up by language and identifier. The language arrays are
 * gathered into catalogue, whose row order is what ties a Language value to its table, and getText
 * indexes it first by language, then by identifier. A static_assert ties each array's length to
 * numTextIds at compile time. Long entries carry rich-text markup that getText passes through
 * untouched; it only range-checks the indices and converts the bytes to a juce::String.
 */
#include "TextCatalogue.h"

namespace cv::mirandel
{

namespace
{
// UTF-8, one entry per TextId in order. The documents use the rich-text markup:
// "h|" sub-heading, "p|" paragraph, "C|" centred, "CH|" centred title, "*bold*",
// "[link text](target)", and inside a line a backslash-n pair for a line break.

const char* const en[] = {
    // DialogTitle
    "Help us improve your software",
    // ConsentMenu
    "Consent",
    // PreferencesMenu
    "Preferences",
    // DetailsMenu
    "Details",
    // AllowAllLabel
    "Allow all",
    // AllowLabel
    "Allow",
    // CustomizeLabel
    "Customize",
    // RefuseAndQuitLabel
    "Refuse and quit",
    // AllowSelectionLabel
    "Allow selection",
    // ConsentIntro
    "Corvane uses telemetry, that is, the collection of usage data, to make its software more suitable, efficient and enjoyable for you. By sharing product-usage data such as how long and how often you use our applications, you help us to improve our products for everyone.",
    // ConsentPrivacy
    "Your privacy is paramount to us. We only ever collect anonymous data, and we never share it with any third parties.",
    // PrivacyPolicyLink
    "See our Privacy Policy & Telemetry Legal Statement",
    // OnlineTitle
    "Online data collection",
    // OfflineTitle
    "Offline data collection",
    // OnlineDescription
    "While you are online, the software collects data in real time, so that we can quickly identify issues and possible improvements.",
    // OfflineDescription
    "In addition, usage data is stored locally on your computer while you work with the software without an internet connection. This way, data collection keeps working even where your internet access is limited or unavailable.\n"
    "\n"
    "You can switch local data collection on or off at any time in the settings of the application.",
    // SeeMoreDetails
    "See more details",
    // DataCollectionTitle
    "Data Collection",
    // LegalStatementTitle
    "Corvane telemetry legal statement",
    // DataCollectionText
    "\n"
    "h|What data is collected?\n"
    "p|To understand how our software is used and how we can make it better for you, we collect two types of data, both in a form that does not reveal who you are.\n"
    "p|*Basic technical information about your computer*, such as the operating system, the screen resolution and the graphics capabilities. It helps us make sure that our software runs smoothly on the hardware our customers actually use, and to decide which systems we support.\n"
    "p|*Anonymous usage data*, such as the duration and frequency of use, and how features are used and how well they perform. It shows us which features matter most to you, which ones are hard to use, and where we should improve.\n"
    "p|To avoid identifying you, we do not use any personal identifier. To tell new users from returning ones, we only use the creation time stamp of the Corvane folder on your computer.\n",
    // LocalDataCollectionText
    "h|Local data collection\n"
    "p|In your profession, working offline is common: on a construction site, in a secure facility or while travelling. Online telemetry cannot see how the software is used during that time, so an important part of your work remains invisible to us.\n"
    "p|We therefore encourage you to enable local data collection. While you are offline, the software keeps usage statistics in small temporary files on your computer, and sends them to us automatically as soon as a connection is available again. The files are deleted once they have been sent.\n"
    "p|Because this mode stores telemetry data temporarily on your device, it requires your explicit consent. You can give or withdraw this consent at any time in the application settings.\n"
    "p|Whatever you choose, your experience of the software stays the same: every feature works in exactly the same way, with or without local data collection, and the software does not slow down.\n",
    // LegalStatementText
    "\n"
    "CH|STATEMENT\\nUSE OF ANALYTICS SERVICES\n"
    "C|*This statement supplements the Corvane Group Privacy Policy.*\n"
    "C|*Effective date: 1 March 2026.\\nThis statement is reviewed and updated regularly.*\n"
    "h|Purpose of this Statement\n"
    "p|This statement explains how Corvane and its affiliated companies (\"*Corvane*\", \"we\" or \"us\") use analytics services in their desktop software, which data these services collect, and which choices you have. It applies in addition to the [Corvane Group Privacy Policy](https://www.corvane.example/privacy), which describes in general how we process personal data. Where this statement and the policy differ, this statement prevails for the use of analytics services.\n"
    "p|This statement covers all Corvane desktop applications that show this consent dialog, including their updates and plug-ins published by Corvane. It does not cover websites, online services or products of other companies, even when our software opens or links to them.\n"
    "h|Data we collect\n"
    "p|With your consent, our software collects *Usage Data*: which features you use, how long and how often you use them, how long operations take, and whether errors occur. It also collects *Technical Data*: the version of the software, the operating system and its language, the screen resolution and the capabilities of the graphics hardware.\n"
    "p|We do not collect the content of your documents, your file names, your user name or any other information that directly identifies you. Each installation is recognised only by a random identifier and by the creation time stamp of the Corvane folder on your computer.\n"
    "p|When local data collection is enabled, the same data is first stored in small temporary files on your computer and sent once a connection is available. Nothing else is stored, and the files are deleted after sending.\n"
    "h|Why we collect data\n"
    "p|We collect this data to understand how our software is really used, to find and correct errors, to measure and improve performance, and to decide which features to develop, simplify or retire. Aggregated figures also help us to plan the support of operating systems and hardware. We never use analytics data for advertising, to build a profile of you as a person, or to make decisions about you.\n"
    "h|How we use data\n"
    "p|The data is sent over encrypted connections to servers operated by or for Corvane in the European Union. It is analysed only in aggregated form by the teams that develop and support our products, and it is never sold, rented or shared with third parties for their own purposes. Service providers that host the data for us act only on our instructions and under a written agreement.\n"
    "p|Access to the data is limited to the people who need it for these purposes, and it is protected by technical and organisational measures that we review regularly.\n"
    "p|Raw data is kept for no longer than 24 months; aggregated statistics that no longer relate to an installation may be kept longer.\n"
    "h|Legal grounds for processing\n"
    "p|We process this data on the basis of your *consent*. You may withdraw your consent at any time in the settings of the application, without affecting the lawfulness of the processing carried out before the withdrawal. You also have the right to access, rectify or erase data and to object to or restrict its processing. To exercise these rights, write to [privacy@corvane.example](mailto:privacy@corvane.example). You may also lodge a complaint with your data protection authority.\n"
    "h|How to contact us\n"
    "p|If you have any question about this statement or about how we use analytics services, please contact our data protection team at [privacy@corvane.example](mailto:privacy@corvane.example). We answer every request within one month. You can also write to us by post: Corvane, Data Protection Officer, 18 rue des Tanneurs, 75003 Paris, France.\n"
    "h|Changes to this Statement\n"
    "p|We may update this statement when our software, our analytics services or the law change. The effective date at the top always shows the current version. If a change affects the data we collect or the purposes for which we use it, we will inform you in the software and ask for your consent again before it applies.\n"
    "p|\n"
    "p|*Last updated: 1 March 2026*\n",
};

// French table, in the same slot order as en; a translation placed one slot off still compiles and
// then shows under the wrong identifier. Entries need not match the English layout line for line:
// PrivacyPolicyLink holds a real newline, so that label's text spans two lines, LegalStatementText
// starts with two empty lines rather than one, and the statement ends without the empty p|
// paragraph used in en. The typographic quotes, apostrophes and accented letters here are
// multi-byte UTF-8 sequences, which is why getText decodes entries as UTF-8.
const char* const fr[] = {
    // DialogTitle
    "Aidez-nous à améliorer nos logiciels",
    // ConsentMenu
    "Consentement",
    // PreferencesMenu
    "Options",
    // DetailsMenu
    "Informations complémentaires",
    // AllowAllLabel
    "Tout accepter",
    // AllowLabel
    "Accepter",
    // CustomizeLabel
    "Personnaliser",
    // RefuseAndQuitLabel
    "Refuser et quitter",
    // AllowSelectionLabel
    "Autoriser la sélection",
    // ConsentIntro
    "Corvane utilise la télémétrie, c’est-à-dire la collecte de données d’utilisation, afin de rendre ses logiciels plus adaptés, plus efficaces et plus agréables à utiliser. En partageant des données d’utilisation de nos produits, comme la durée et la fréquence d’utilisation, vous nous aidez à les améliorer.",
    // ConsentPrivacy
    "Le respect de votre vie privée est essentiel pour nous. Nous ne collectons que des données anonymes et ne les partageons jamais avec des tiers.",
    // PrivacyPolicyLink
    "Lire notre politique de confidentialité et notre déclaration relative\n"
    "à l'utilisation de fonctionnalités analytiques",
    // OnlineTitle
    "Collecte de données en ligne",
    // OfflineTitle
    "Collecte de données hors ligne",
    // OnlineDescription
    "Lorsque vous êtes connecté à Internet, le logiciel collecte des données en temps réel. Elles nous permettent d’identifier rapidement les problèmes rencontrés et les améliorations à apporter.",
    // OfflineDescription
    "En complément, les données sont enregistrées localement lorsque vous utilisez le logiciel sans connexion Internet. La collecte fonctionne ainsi même lorsque votre accès à Internet est limité ou interrompu.\n"
    "\n"
    "Vous pouvez activer ou désactiver cette collecte locale à tout moment dans les paramètres de l’application.",
    // SeeMoreDetails
    "Plus d'informations",
    // DataCollectionTitle
    "Collecte de données",
    // LegalStatementTitle
    "Déclaration relative à l'utilisation de fonctionnalités analytiques par Corvane",
    // DataCollectionText
    "\n"
    "h|Quelles données sont collectées ?\n"
    "p|Pour comprendre comment nos logiciels sont utilisés et comment les améliorer pour vous, nous collectons deux types de données, sous une forme qui ne permet pas de savoir qui vous êtes.\n"
    "p|*Des informations techniques de base sur votre ordinateur*, comme le système d’exploitation, la résolution de l’écran et les capacités graphiques. Elles nous aident à vérifier que nos logiciels fonctionnent correctement sur le matériel réellement utilisé par nos clients.\n"
    "p|*Des données d’utilisation anonymes*, comme la durée et la fréquence d’utilisation, ainsi que l’usage et les performances des fonctionnalités. Elles nous montrent les fonctionnalités les plus importantes pour vous, celles qui sont difficiles à prendre en main et ce que nous devons améliorer.\n"
    "p|Pour éviter de vous identifier, nous n’utilisons aucun identifiant personnel. Pour distinguer les nouveaux utilisateurs des utilisateurs existants, nous utilisons uniquement la date de création du dossier Corvane sur votre ordinateur.\n",
    // LocalDataCollectionText
    "h|Collecte locale de données\n"
    "p|Dans votre métier, il est courant de travailler hors ligne : sur un chantier, dans un site sécurisé ou en déplacement. La télémétrie en ligne ne voit pas l’usage du logiciel pendant ces périodes, et une part importante de votre travail nous échappe.\n"
    "p|Nous vous encourageons donc à activer la collecte locale. Hors ligne, le logiciel conserve des statistiques d’utilisation dans de petits fichiers temporaires, puis nous les envoie automatiquement dès qu’une connexion est rétablie. Les fichiers sont supprimés une fois envoyés.\n"
    "p|Comme ce mode enregistre temporairement des données de télémétrie sur votre appareil, il nécessite votre consentement explicite, que vous pouvez retirer à tout moment.\n"
    "p|Quel que soit votre choix, votre expérience du logiciel reste la même : toutes les fonctionnalités fonctionnent de la même manière, avec ou sans collecte locale.\n",
    // LegalStatementText
    "\n"
    "\n"
    "CH|DÉCLARATION\\nRELATIVE À L’UTILISATION DE FONCTIONNALITÉS ANALYTIQUES\n"
    "C|*La présente déclaration complète la Politique de confidentialité du groupe Corvane.*\n"
    "C|*Date d’entrée en vigueur : 1er mars 2026.\\nCette déclaration est revue et mise à jour régulièrement.*\n"
    "h|Objet de la présente déclaration\n"
    "p|La présente déclaration explique comment Corvane et ses sociétés affiliées (« *Corvane* », « nous ») utilisent des fonctionnalités analytiques dans leurs logiciels de bureau, quelles données ces fonctionnalités collectent et de quels choix vous disposez. Elle s’applique en complément de la [Politique de confidentialité du groupe Corvane](https://www.corvane.example/privacy), qui décrit de manière générale la façon dont nous traitons les données personnelles. En cas de divergence, la présente déclaration prévaut pour l’utilisation des fonctionnalités analytiques.\n"
    "p|Elle couvre toutes les applications de bureau Corvane qui affichent cette fenêtre de consentement, y compris leurs mises à jour et les modules publiés par Corvane. Elle ne couvre ni les sites web, ni les services en ligne, ni les produits d’autres sociétés, même lorsque nos logiciels les ouvrent ou y renvoient.\n"
    "h|Données collectées\n"
    "p|Avec votre consentement, nos logiciels collectent des *Données d’utilisation* : les fonctionnalités que vous utilisez, la durée et la fréquence de leur utilisation, la durée des opérations et la survenue éventuelle d’erreurs. Ils collectent également des *Données techniques* : la version du logiciel, le système d’exploitation et sa langue, la résolution de l’écran et les capacités du matériel graphique.\n"
    "p|Nous ne collectons ni le contenu de vos documents, ni les noms de vos fichiers, ni votre nom d’utilisateur, ni aucune autre information permettant de vous identifier directement. Chaque installation est reconnue uniquement par un identifiant aléatoire et par la date de création du dossier Corvane sur votre ordinateur.\n"
    "p|Lorsque la collecte locale est activée, ces mêmes données sont d’abord enregistrées dans de petits fichiers temporaires sur votre ordinateur, puis envoyées dès qu’une connexion est disponible. Rien d’autre n’est enregistré, et les fichiers sont supprimés après l’envoi.\n"
    "h|Finalités de la collecte\n"
    "p|Nous collectons ces données pour comprendre l’usage réel de nos logiciels, détecter et corriger les erreurs, mesurer et améliorer les performances, et décider quelles fonctionnalités développer, simplifier ou abandonner. Les chiffres agrégés nous aident aussi à planifier la prise en charge des systèmes d’exploitation et du matériel. Nous n’utilisons jamais ces données à des fins publicitaires, pour établir votre profil personnel ou pour prendre des décisions vous concernant.\n"
    "h|Utilisation des données\n"
    "p|Les données sont transmises par des connexions chiffrées à des serveurs exploités par Corvane ou pour son compte dans l’Union européenne. Elles ne sont analysées que sous forme agrégée par les équipes qui développent nos produits et en assurent le support. Elles ne sont jamais vendues, louées ou communiquées à des tiers pour leurs propres finalités. Les prestataires qui hébergent les données pour nous agissent uniquement sur nos instructions et dans le cadre d’un contrat écrit.\n"
    "p|L’accès aux données est réservé aux personnes qui en ont besoin pour ces finalités, et il est protégé par des mesures techniques et organisationnelles que nous réexaminons régulièrement. Les données brutes sont conservées 24 mois au plus ; les statistiques agrégées qui ne se rapportent plus à une installation peuvent être conservées plus longtemps.\n"
    "h|Base juridique du traitement\n"
    "p|Nous traitons ces données sur la base de votre *consentement*. Vous pouvez le retirer à tout moment dans les paramètres de l’application, sans que cela remette en cause la licéité du traitement effectué avant ce retrait. Vous disposez également d’un droit d’accès, de rectification et d’effacement, ainsi que d’un droit d’opposition et de limitation du traitement. Pour exercer ces droits, écrivez à [privacy@corvane.example](mailto:privacy@corvane.example). Vous pouvez également introduire une réclamation auprès de la CNIL ou de l’autorité de protection des données de votre pays.\n"
    "h|Nous contacter\n"
    "p|Pour toute question sur la présente déclaration ou sur notre utilisation des fonctionnalités analytiques, contactez notre équipe chargée de la protection des données à l’adresse [privacy@corvane.example](mailto:privacy@corvane.example). Nous répondons à chaque demande dans un délai d’un mois. Vous pouvez aussi nous écrire par courrier : Corvane, Délégué à la protection des données, 18 rue des Tanneurs, 75003 Paris, France.\n"
    "h|Modifications de la présente déclaration\n"
    "p|Nous pouvons mettre à jour la présente déclaration lorsque nos logiciels, nos fonctionnalités analytiques ou la réglementation évoluent. La date d’entrée en vigueur indiquée en haut correspond toujours à la version en vigueur. Si une modification concerne les données collectées ou les finalités de leur utilisation, nous vous en informerons dans le logiciel et vous demanderons à nouveau votre consentement avant qu’elle ne s’applique.\n"
    "p|*Dernière mise à jour : 1er mars 2026*\n",
};

// German table, in the same slot order as en. In these literals a doubled backslash before n is
// two characters in the string, a backslash and an n, so it stays inside one markup line, while a
// single backslash before n is a real newline that ends the markup line. Turning the pair in the
// CH| and C| lines into a real newline would split a centred line, and the second half would start
// with no prefix. The German quotation marks are ordinary UTF-8 characters and need no escaping,
// unlike the straight quotes in en.
const char* const de[] = {
    // DialogTitle
    "Helfen Sie uns, unsere Software zu verbessern",
    // ConsentMenu
    "Vereinbarung",
    // PreferencesMenu
    "Präferenzen",
    // DetailsMenu
    "Details",
    // AllowAllLabel
    "Alle zulassen",
    // AllowLabel
    "Zulassen",
    // CustomizeLabel
    "Anpassen",
    // RefuseAndQuitLabel
    "Ablehnen & beenden",
    // AllowSelectionLabel
    "Auswahl zulassen",
    // ConsentIntro
    "Corvane nutzt Telemetrie, also die Erfassung von Nutzungsdaten, um seine Software passender, effizienter und angenehmer für Sie zu machen. Indem Sie Nutzungsdaten wie die Dauer und Häufigkeit der Nutzung mit uns teilen, helfen Sie uns dabei, unsere Produkte zu verbessern.",
    // ConsentPrivacy
    "Der Schutz Ihrer Privatsphäre hat für uns höchste Priorität. Wir erfassen ausschließlich anonyme Daten und geben sie niemals an Dritte weiter.",
    // PrivacyPolicyLink
    "Unsere Datenschutzrichtlinie und die Rechtserklärung zur Telemetrie",
    // OnlineTitle
    "Online-Datenerfassung",
    // OfflineTitle
    "Offline-Datenerfassung",
    // OnlineDescription
    "Solange Sie mit dem Internet verbunden sind, erfasst die Software Daten in Echtzeit, damit wir Probleme und Verbesserungsmöglichkeiten schnell erkennen.",
    // OfflineDescription
    "Zusätzlich werden Daten lokal auf Ihrem Computer gespeichert, während Sie die Software ohne Internetverbindung verwenden. So funktioniert die Datenerfassung auch dann, wenn Ihr Internetzugang eingeschränkt oder nicht verfügbar ist.\n"
    "\n"
    "Sie können die lokale Datenerfassung jederzeit in den Einstellungen der Anwendung ein- oder ausschalten.",
    // SeeMoreDetails
    "Mehr Details anzeigen",
    // DataCollectionTitle
    "Datenerhebung",
    // LegalStatementTitle
    "Corvane Telemetrie Rechtserklärung",
    // DataCollectionText
    "\n"
    "h|Welche Daten werden erfasst?\n"
    "p|Um zu verstehen, wie unsere Software genutzt wird und wie wir sie für Sie verbessern können, erfassen wir zwei Arten von Daten, und zwar in einer Form, die nicht verrät, wer Sie sind.\n"
    "p|*Grundlegende technische Informationen über Ihren Computer*, etwa das Betriebssystem, die Bildschirmauflösung und die Grafikfähigkeiten. Sie helfen uns sicherzustellen, dass unsere Software auf der Hardware unserer Kunden reibungslos läuft.\n"
    "p|*Anonyme Nutzungsdaten*, etwa die Dauer und Häufigkeit der Nutzung sowie die Verwendung und Leistung einzelner Funktionen. Sie zeigen uns, welche Funktionen Ihnen am wichtigsten sind und wo wir nachbessern sollten.\n"
    "p|Um Sie nicht zu identifizieren, verwenden wir keine persönliche Kennung. Um neue von wiederkehrenden Nutzern zu unterscheiden, verwenden wir nur den Erstellungszeitpunkt des Corvane-Ordners auf Ihrem Computer.\n",
    // LocalDataCollectionText
    "h|Lokale Datenerfassung\n"
    "p|In Ihrem Beruf ist es üblich, offline zu arbeiten: auf der Baustelle, in einer gesicherten Einrichtung oder unterwegs. Die Online-Telemetrie kann nicht erkennen, wie die Software in dieser Zeit genutzt wird, sodass ein wichtiger Teil Ihrer Arbeit für uns unsichtbar bleibt. Gerade diese Arbeitsphasen sind für die Weiterentwicklung unserer Software aber besonders aufschlussreich.\n"
    "p|Wir empfehlen Ihnen daher, die lokale Datenerfassung zu aktivieren. Solange Sie offline sind, speichert die Software Nutzungsstatistiken in kleinen temporären Dateien auf Ihrem Computer und sendet sie automatisch an uns, sobald wieder eine Verbindung besteht. Nach dem Senden werden die Dateien gelöscht.\n"
    "p|Da in diesem Modus Telemetriedaten vorübergehend auf Ihrem Gerät gespeichert werden, ist Ihre ausdrückliche Einwilligung erforderlich. Sie können diese Einwilligung jederzeit in den Einstellungen der Anwendung erteilen oder widerrufen.\n"
    "p|Ganz gleich, wie Sie sich entscheiden: Ihr Erlebnis mit der Software bleibt dasselbe. Alle Funktionen arbeiten mit und ohne lokale Datenerfassung genau gleich, und die Software wird dadurch nicht langsamer.\n",
    // LegalStatementText
    "\n"
    "CH|ERKLÄRUNG ZUR\\nNUTZUNG VON ANALYSEDIENSTEN\n"
    "C|*Diese Erklärung ergänzt die Datenschutzrichtlinie der Corvane-Gruppe.*\n"
    "C|*Gültig ab: 1. März 2026.\\nDiese Erklärung wird regelmäßig überprüft und aktualisiert.*\n"
    "h|Zweck dieser Erklärung\n"
    "p|Diese Erklärung beschreibt, wie Corvane und die mit Corvane verbundenen Unternehmen („*Corvane*“, „wir“ oder „uns“) Analysedienste in ihrer Desktop-Software einsetzen, welche Daten diese Dienste erfassen und welche Wahlmöglichkeiten Sie haben. Sie gilt ergänzend zur [Datenschutzrichtlinie der Corvane-Gruppe](https://www.corvane.example/privacy), die allgemein beschreibt, wie wir personenbezogene Daten verarbeiten. Weichen diese Erklärung und die Richtlinie voneinander ab, so hat für die Nutzung von Analysediensten diese Erklärung Vorrang.\n"
    "p|Sie gilt für alle Desktop-Anwendungen von Corvane, die diesen Einwilligungsdialog anzeigen, einschließlich ihrer Updates und der von Corvane veröffentlichten Erweiterungen. Sie gilt nicht für Websites, Online-Dienste oder Produkte anderer Unternehmen, auch wenn unsere Software sie öffnet oder auf sie verweist.\n"
    "h|Welche Daten wir erfassen\n"
    "p|Mit Ihrer Einwilligung erfasst unsere Software *Nutzungsdaten*: welche Funktionen Sie verwenden, wie lange und wie oft, wie lange Vorgänge dauern und ob Fehler auftreten. Außerdem erfasst sie *Technische Daten*: die Version der Software, das Betriebssystem und dessen Sprache, die Bildschirmauflösung und die Fähigkeiten der Grafikhardware.\n"
    "p|Wir erfassen weder den Inhalt Ihrer Dokumente noch Ihre Dateinamen, Ihren Benutzernamen oder andere Informationen, die Sie unmittelbar identifizieren. Jede Installation wird nur an einer zufälligen Kennung und am Erstellungszeitpunkt des Corvane-Ordners auf Ihrem Computer erkannt.\n"
    "p|Ist die lokale Datenerfassung aktiviert, werden dieselben Daten zunächst in kleinen temporären Dateien auf Ihrem Computer gespeichert und gesendet, sobald eine Verbindung besteht. Nichts anderes wird gespeichert, und die Dateien werden nach dem Senden gelöscht.\n"
    "h|Warum wir Daten erfassen\n"
    "p|Wir erfassen diese Daten, um zu verstehen, wie unsere Software tatsächlich genutzt wird, um Fehler zu finden und zu beheben, um die Leistung zu messen und zu verbessern und um zu entscheiden, welche Funktionen wir weiterentwickeln, vereinfachen oder einstellen. Zusammengefasste Zahlen helfen uns außerdem, die Unterstützung von Betriebssystemen und Hardware zu planen. Wir verwenden Analysedaten niemals für Werbung, zur Erstellung eines persönlichen Profils oder für Entscheidungen über Sie.\n"
    "h|Wie wir Daten verwenden\n"
    "p|Die Daten werden über verschlüsselte Verbindungen an Server übertragen, die von oder für Corvane in der Europäischen Union betrieben werden. Sie werden nur in zusammengefasster Form von den Teams ausgewertet, die unsere Produkte entwickeln und betreuen, und niemals verkauft, vermietet oder an Dritte für deren eigene Zwecke weitergegeben. Dienstleister, die die Daten für uns speichern, handeln ausschließlich nach unseren Weisungen und auf Grundlage eines schriftlichen Vertrags.\n"
    "p|Zugriff auf die Daten haben nur die Personen, die ihn für diese Zwecke benötigen; er ist durch technische und organisatorische Maßnahmen geschützt, die wir regelmäßig überprüfen. Rohdaten werden höchstens 24 Monate aufbewahrt; zusammengefasste Statistiken ohne Bezug zu einer Installation können länger aufbewahrt werden.\n"
    "h|Rechtsgrundlagen der Verarbeitung\n"
    "p|Wir verarbeiten diese Daten auf Grundlage Ihrer *Einwilligung*. Sie können Ihre Einwilligung jederzeit in den Einstellungen der Anwendung widerrufen; die Rechtmäßigkeit der bis zum Widerruf erfolgten Verarbeitung bleibt davon unberührt. Sie haben außerdem das Recht auf Auskunft, Berichtigung und Löschung sowie das Recht, der Verarbeitung zu widersprechen oder ihre Einschränkung zu verlangen. Um diese Rechte auszuüben, schreiben Sie an [privacy@corvane.example](mailto:privacy@corvane.example). Sie können sich außerdem bei Ihrer Datenschutzaufsichtsbehörde beschweren.\n"
    "h|So erreichen Sie uns\n"
    "p|Bei Fragen zu dieser Erklärung oder zu unserer Nutzung von Analysediensten wenden Sie sich bitte an unser Datenschutzteam unter [privacy@corvane.example](mailto:privacy@corvane.example). Wir beantworten jede Anfrage innerhalb eines Monats. Sie können uns auch per Post schreiben: Corvane, Datenschutzbeauftragter, 18 rue des Tanneurs, 75003 Paris, Frankreich.\n"
    "h|Änderungen dieser Erklärung\n"
    "p|Wir können diese Erklärung aktualisieren, wenn sich unsere Software, unsere Analysedienste oder die Rechtslage ändern. Das oben angegebene Datum zeigt stets die aktuelle Fassung. Betrifft eine Änderung die erfassten Daten oder die Zwecke ihrer Verwendung, informieren wir Sie in der Software und bitten Sie erneut um Ihre Einwilligung, bevor sie wirksam wird.\n"
    "p|\n"
    "p|*Zuletzt aktualisiert: 1. März 2026*\n",
};

// Only the counts are checked: a table with a missing or extra entry fails to compile, which keeps
// getText from reading past the end of a shorter table. Two swapped entries, or an entry placed
// under the wrong comment, still pass, so the slot order is kept by hand. A new language table is
// covered only once its size is added to this expression.
static_assert (std::size (en) == numTextIds && std::size (fr) == numTextIds && std::size (de) == numTextIds,
               "every language has every text");

// Each table name decays to a pointer to its first entry, so catalogue[l][t] reads entry t of
// table l. The row order fixes which table a Language value selects by its integer value: 0 reads
// en, 1 reads fr and 2 reads de. Adding a table here also widens the bounds check in getText,
// which measures this array with std::size.
const char* const* const catalogue[] = { en, fr, de };
} // namespace

// Returns the entry for the given pair, or an empty string when either index is out of range;
// there is no fallback to another language. Example: language value 1 with the identifier in slot
// 12, OnlineTitle by the tables' order, reads fr[12] and returns "Collecte de données en ligne".
// The tables have static storage, so every call builds a new juce::String from bytes that stay
// valid for the whole run.
juce::String getText (Language language, TextId id)
{
    // Both values are turned into plain ints first, so a value cast in from an arbitrary integer,
    // negative ones included, can be compared against the bounds below.
    const auto languageIndex = static_cast<int> (language);
    const auto textIndex = static_cast<int> (id);

    // numTextIds is enough to bound the inner index because the static_assert guarantees every
    // table has exactly that many entries. A textIndex equal to numTextIds, or a language past the
    // last catalogue row, yields an empty string instead of a read outside the arrays.
    if (languageIndex < 0 || languageIndex >= static_cast<int> (std::size (catalogue)) || textIndex < 0
        || textIndex >= numTextIds)
        return {};

    // fromUTF8 decodes multi-byte sequences such as accented letters; JUCE's plain const char*
    // String constructor expects 7-bit ASCII and would not read them as UTF-8. The entry comes
    // back verbatim, with its markup prefixes and newlines intact.
    return juce::String::fromUTF8 (catalogue[languageIndex][textIndex]);
}

} // namespace cv::mirandel
