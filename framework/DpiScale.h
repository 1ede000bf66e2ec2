#pragma once

// Lengths at a display scale, given in dots per inch. A length in pixels
// holds as given at kDefaultDpi, the scale of 100 %, and grows with the DPI.
const int kDefaultDpi = 96;

// A length of 96 DPI at nDpi, rounded to the nearest pixel, halves away
// from zero (as MulDiv rounds).
int ScaleForDpi(int nPixels, int nDpi);
