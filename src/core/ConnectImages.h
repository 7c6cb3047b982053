#pragma once
// The main window's image lists, drawn once in code and shared by the windows
// that show them:
//   ImgConnect: images 1 to 4 the connecting animation, 5 the site upload
//               window's idle picture, 6 the mailbox window's idle picture;
//   imgEmail, imgEmailSm: mail icons (32 and 16 pixels), 0 read, 1 unread.
// An index outside a list gives a null pixmap.
#include <QPixmap>

QPixmap ImgConnect(int index);
QPixmap imgEmail(int index);
QPixmap imgEmailSm(int index);

// Image numbers of ImgConnect.
constexpr int kConnectFirstFrame = 1;
constexpr int kConnectLastFrame = 4;
constexpr int kConnectSiteIdle = 5;
constexpr int kConnectMailIdle = 6;
