#include "DpiScale.h"

int ScaleForDpi(int nPixels, int nDpi)
{
    long long nProduct = static_cast<long long>(nPixels) * nDpi;
    long long nHalf = nProduct < 0 ? -kDefaultDpi / 2 : kDefaultDpi / 2;
    return static_cast<int>((nProduct + nHalf) / kDefaultDpi);
}
