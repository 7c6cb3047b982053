#pragma once
// Object names of window controls: a control keeps its window's name for it,
// and an element of a control array is named "name(i)", so tests find both
// with findChild.
#include <QString>

template <class W>
W* Named(W* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

inline QString IndexedName(const char* name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}
