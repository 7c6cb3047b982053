// Reads every message of a folder and random mutations of them, for a run
// under AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize-mail).
#include "mail/MailMessage.h"
#include "MailMutations.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
// Reads each .eml file in the folder named by the first argument 2000 times: once unchanged, then
// 1999 times after MutateMail. Each time it loads the data into a MailMessage, sets a header,
// reads every attachment's cleaned name and bytes, the body text after ReplaceWindowsCodes and the
// Date header, so the sanitizers see every path. The generator's fixed seed of 7 makes the
// mutations the same from run to run. It prints how many runs there were and how many loaded as
// messages.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDir dir(argv[1]);
    QRandomGenerator random(7);
    int loaded = 0, runs = 0;
    for (const QString& n : dir.entryList({"*.eml"})) {
        QFile f(dir.filePath(n));
        f.open(QIODevice::ReadOnly);
        const QByteArray original = f.readAll();
        for (int round = 0; round < 2000; ++round) {
            const QByteArray data = round > 0 ? MutateMail(original, random) : original;
            MailMessage m;
            loaded += m.LoadFromData(data) ? 1 : 0;
            m.SetHeader("X-Mail-Status", "Read");
            for (const MailAttachment& a : m.Attachments()) {
                (void)CleanAttachmentName(a.name);
                (void)a.Bytes();
            }
            (void)ReplaceWindowsCodes(m.BodyText());
            (void)m.Header("Date");
            ++runs;
        }
    }
    std::printf("%d runs, %d read as messages\n", runs, loaded);
    return 0;
}
