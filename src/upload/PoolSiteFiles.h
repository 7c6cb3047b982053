#pragma once
// What the Pool Site Manager works from: the FTP account kept in the per-user
// store and the files of the web folder it offers for upload.
#include <QString>
#include <QStringList>

// The per-user "FTPClient" values.
struct FtpAccount {
    QString host;
    QString userName;
    QString password;
    bool active = false;   // "Mode": a number above 0 is active, else passive
};

// Reads the account, with the defaults for missing keys.
FtpAccount LoadFtpAccount();
// Writes "Host", "UserName", "Password" and "Mode" ("1" active, "0" passive).
void SaveFtpAccount(const FtpAccount& account);

constexpr const char* kDefaultFtpHost = "ftp.yourpoolsite.com";

// The bare names of the web folder offered for upload: the text list starts
// with "rcoaster.txt" when the folder has it, then the matches of *.HTM,
// *.HTML, *.JS, *.RPM and *.TXT; the binary list the matches of *.GIF, *.JPG,
// *.png, *.CLASS, *.MID, *.WAV, *.JAR, *.RM, *.PDF and *.RTF. Pattern by
// pattern, without regard to case, each pattern's names in name order. The
// host admin pages (which hold members' passwords) are never offered.
struct LocalUploadLists {
    QStringList text;
    QStringList binary;
};
LocalUploadLists ListLocalUploadFiles(const QString& webFolder);

// The transfer type a server file is downloaded in: 0 (ASCII) for the kinds
// the text list uploads in ASCII (*.HTM, *.HTML, *.JS, *.RPM, *.TXT), 1
// (binary) for every other name, the pictures and the other kinds of the
// binary list among them, so they arrive byte for byte.
int DownloadTransferType(const QString& name);
