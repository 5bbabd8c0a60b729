#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"

#include <string>

class zekDrawable;

// Symbology numbers.
inline constexpr int kBarcodeDataMatrix = 1;
inline constexpr int kBarcodeQrCode = 2;
inline constexpr int kBarcodeCode128Auto = 3;
inline constexpr int kBarcodeCode128B = 4;
inline constexpr int kBarcodeCode128C = 5;
inline constexpr int kBarcodeCode39 = 6;
inline constexpr int kBarcodeCode93 = 7;
inline constexpr int kBarcodeEan8 = 8;
inline constexpr int kBarcodeEan13 = 9;
inline constexpr int kBarcodeUpcA = 10;
inline constexpr int kBarcodeUpcE = 11;
inline constexpr int kBarcodeCodabar = 12;
inline constexpr int kBarcodeInterleaved2of5 = 13;
inline constexpr int kBarcodeMsi = 14;
inline constexpr int kBarcodePlessey = 15;

// The symbology of a product's SKU type text; unknown texts give automatic Code 128.
int symbologyForSkuType(const zekString& skuType);

// Draws the symbol of data into rect of target, stretched to fill it (QR Code and Data Matrix in
// the largest centred square). 1 when drawn; 0 when the data cannot be drawn in that symbology
// or no surface could be made, with the reason in getBarcodeLastError and nothing drawn.
int drawBarcode(zekDrawable& target, const zekString& data, int symbology, const zekRect& rect);
zekString getBarcodeLastError();

// One entry per symbology, data as UTF-8 bytes.
int renderDataMatrix(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderQrCode(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCode128Auto(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCode128B(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCode128C(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCode39(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCode93(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderEan8(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderEan13(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderUpcA(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderUpcE(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderCodabar(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderInterleaved2of5(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderMsi(zekDrawable& target, const std::string& data, const zekRect& rect);
int renderPlessey(zekDrawable& target, const std::string& data, const zekRect& rect);
