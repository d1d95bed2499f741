#ifndef GAPJACK_CARD_SURFACE_H
#define GAPJACK_CARD_SURFACE_H

/* The "window" the card library draws on: the table window's off-screen surface, as plain C, so
   that the library and the program need not be built by the same compiler. The pixels are 32-bit
   0xffRRGGBB, `stride` bytes from one row to the next, for a screen of device pixel ratio `ratio`.
   The library is called with logical (client) pixels; after drawing it calls `changed`, when set,
   with the logical rectangle it drew, so the window can show it. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CardSurface
{
    uint32_t* bits;
    int width;  /* device pixels */
    int height; /* device pixels */
    int stride; /* bytes */
    double ratio;
    void (*changed)(void* window, int x, int y, int width, int height);
    void* window; /* handed back to `changed` */
} CardSurface;

#ifdef __cplusplus
}
#endif

#endif
