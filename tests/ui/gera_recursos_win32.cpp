// Gera as figuras dos recursos das janelas do Windows (src/ui_win32/recursos) com os mesmos
// desenhos das janelas do Linux: a faixa da janela principal em BMP e os ícones do programa e
// do diálogo de campos adicionais em ICO. Não é um teste; roda à mão quando um desenho muda, e
// os arquivos gerados vão no commit:
//
//   QT_QPA_PLATFORM=offscreen build/tests/ui/gera_recursos_win32 src/ui_win32/recursos

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ui/cores.h"
#include "ui/desenhos.h"

namespace {

using quiramo::ui::kCinzaEscuro;
using quiramo::ui::kLaranja;

void Acrescenta16(QByteArray& bytes, std::uint16_t valor) {
  bytes.append(static_cast<char>(valor & 0xFF));
  bytes.append(static_cast<char>(valor >> 8));
}

void Acrescenta32(QByteArray& bytes, std::uint32_t valor) {
  Acrescenta16(bytes, static_cast<std::uint16_t>(valor & 0xFFFF));
  Acrescenta16(bytes, static_cast<std::uint16_t>(valor >> 16));
}

// Uma imagem do ICO no formato que todo Windows lê: cabeçalho de DIB com a altura dobrada, os
// pixels BGRA de baixo para cima e a máscara de 1 bit (transparente onde o alfa é zero).
QByteArray ImagemIco(const QImage& origem) {
  const QImage imagem = origem.convertToFormat(QImage::Format_ARGB32);
  const int lado = imagem.width();
  const int bytes_mascara = ((lado + 31) / 32) * 4;
  QByteArray bytes;
  Acrescenta32(bytes, 40);
  Acrescenta32(bytes, static_cast<std::uint32_t>(lado));
  Acrescenta32(bytes, static_cast<std::uint32_t>(2 * lado));
  Acrescenta16(bytes, 1);
  Acrescenta16(bytes, 32);
  Acrescenta32(bytes, 0);
  Acrescenta32(bytes, static_cast<std::uint32_t>(lado * lado * 4 + bytes_mascara * lado));
  for (int i = 0; i < 4; ++i) Acrescenta32(bytes, 0);
  for (int y = lado - 1; y >= 0; --y) {
    for (int x = 0; x < lado; ++x) Acrescenta32(bytes, imagem.pixel(x, y));
  }
  for (int y = lado - 1; y >= 0; --y) {
    QByteArray linha(bytes_mascara, '\0');
    for (int x = 0; x < lado; ++x) {
      if (qAlpha(imagem.pixel(x, y)) == 0)
        linha[x / 8] = static_cast<char>(linha[x / 8] | (0x80 >> (x % 8)));
    }
    bytes.append(linha);
  }
  return bytes;
}

bool GravaIco(const QString& caminho, const std::vector<QImage>& imagens) {
  QByteArray ico;
  Acrescenta16(ico, 0);
  Acrescenta16(ico, 1);
  Acrescenta16(ico, static_cast<std::uint16_t>(imagens.size()));
  std::vector<QByteArray> corpos;
  for (const QImage& imagem : imagens) corpos.push_back(ImagemIco(imagem));
  std::uint32_t deslocamento = 6 + 16 * static_cast<std::uint32_t>(imagens.size());
  for (std::size_t i = 0; i < imagens.size(); ++i) {
    const int lado = imagens[i].width();
    ico.append(static_cast<char>(lado >= 256 ? 0 : lado));
    ico.append(static_cast<char>(lado >= 256 ? 0 : lado));
    ico.append('\0');
    ico.append('\0');
    Acrescenta16(ico, 1);
    Acrescenta16(ico, 32);
    Acrescenta32(ico, static_cast<std::uint32_t>(corpos[i].size()));
    Acrescenta32(ico, deslocamento);
    deslocamento += static_cast<std::uint32_t>(corpos[i].size());
  }
  for (const QByteArray& corpo : corpos) ico.append(corpo);
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::WriteOnly) && arquivo.write(ico) == ico.size();
}

// O ícone do programa: um cartão laranja com o Q branco e a tarja escura, legível em 16 pixels.
QImage IconePrograma(int lado) {
  QImage imagem(lado, lado, QImage::Format_ARGB32);
  imagem.fill(Qt::transparent);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  const qreal margem = lado / 16.0;
  const QRectF cartao(margem, margem, lado - 2 * margem, lado - 2 * margem);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(kLaranja);
  pintor.drawRoundedRect(cartao, lado / 6.0, lado / 6.0);
  pintor.fillRect(QRectF(cartao.left(), cartao.bottom() - lado / 4.0, cartao.width(), lado / 8.0),
                  kCinzaEscuro);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setBold(true);
  fonte.setPixelSize(static_cast<int>(lado * 0.62));
  pintor.setFont(fonte);
  pintor.setPen(Qt::white);
  pintor.drawText(QRectF(0, -lado / 10.0, lado, lado), Qt::AlignCenter, QStringLiteral("Q"));
  return imagem;
}

QImage IconeCampos(int lado) {
  return quiramo::ui::IconeCamposAdicionais()
      .pixmap(lado, lado)
      .toImage()
      .scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  if (argc != 2) {
    std::fputs("uso: gera_recursos_win32 PASTA\n", stderr);
    return 2;
  }
  const QString pasta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  const QImage faixa = quiramo::ui::DesenhaFaixa().toImage().convertToFormat(QImage::Format_RGB888);
  const bool gravou =
      faixa.save(pasta + QStringLiteral("faixa.bmp"), "BMP") &&
      GravaIco(pasta + QStringLiteral("quiramo.ico"),
               {IconePrograma(16), IconePrograma(32), IconePrograma(48)}) &&
      GravaIco(pasta + QStringLiteral("campos_adicionais.ico"), {IconeCampos(16), IconeCampos(32)});
  if (!gravou) {
    std::fputs("gera_recursos_win32: nao foi possivel gravar os recursos\n", stderr);
    return 1;
  }
  return 0;
}
