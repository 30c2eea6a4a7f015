#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "platform/datas.h"
#include "platform/texto_cp1252.h"

namespace quiramo::ui {

// O motor guarda Windows-1252 e o Qt fala UTF-16: a conversão acontece só aqui, na borda das
// janelas, para que nenhum byte acentuado de um INI ou de um caminho se perca no caminho.
inline QString Texto(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ParaUtf8(cp1252));
}

inline std::string Cp1252(const QString& texto) {
  return Utf8ParaCp1252(texto.toStdString());
}

inline QDate ParaQDate(const Data& data) {
  return QDate(data.ano, data.mes, data.dia);
}

inline Data ParaData(const QDate& data) {
  return Data{data.year(), data.month(), data.day()};
}

}  // namespace quiramo::ui
