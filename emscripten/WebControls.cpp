/*
 * Passes the controls' changes on to their page elements by number, with texts and pixels lent as
 * pointers for the call. Colours are packed into one number: red 18, green 52, blue 86 become
 * 0x123456.
 */
#include "WebControls.h"

#include "PixelBuffer.h"

int colourNumber(const std::optional<Rgb>& colour)
{
    return colour ? (colour->red << 16) | (colour->green << 8) | colour->blue : -1;
}

void WebLabel::setCaption(const std::string& caption)
{
    pageSetCaption(element(), caption.c_str());
}

void WebLabel::setLook(Rgb colour, Rgb fontColour, bool transparent)
{
    pageSetLook(element(), colourNumber(colour), colourNumber(fontColour), transparent);
}

void WebLabel::announce(const std::string& words)
{
    pageAnnounce(element(), words.c_str());
}

void WebImage::setPicture(const PixelBuffer& picture)
{
    pageSetPicture(element(), picture.bits(), picture.width(), picture.height());
}
