#include "WicPng.h"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <limits>

using Microsoft::WRL::ComPtr;

namespace {

// COM for the current thread while a picture is decoded. A thread whose COM the program set up
// otherwise keeps it as it is: its own model serves WIC just as well.
class ComForThisThread
{
public:
    ComForThisThread() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComForThisThread()
    {
        if (SUCCEEDED(result_))
            ::CoUninitialize();
    }
    ComForThisThread(const ComForThisThread&) = delete;
    ComForThisThread& operator=(const ComForThisThread&) = delete;

    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

} // namespace

PlainPicture decodePng(const void* bytes, std::size_t size)
{
    if (!bytes || size == 0 || size > std::numeric_limits<DWORD>::max())
        return {};
    const ComForThisThread com;
    if (!com.usable())
        return {};

    // Every COM object is let go before COM is, at the end of this block.
    PlainPicture picture;
    {
        ComPtr<IWICImagingFactory> factory;
        ComPtr<IWICStream> stream;
        ComPtr<IWICBitmapDecoder> decoder;
        ComPtr<IWICBitmapFrameDecode> frame;
        WICPixelFormatGUID format{};
        UINT width = 0;
        UINT height = 0;
        // The stream only reads the bytes; the decoder is PNG's, whatever else the bytes may be. It is
        // made by its own class: the factory, asked for a format's decoder, would first read every
        // decoder's registration, which under Wine costs tens of milliseconds on the first picture.
        if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))
            || FAILED(factory->CreateStream(&stream))
            || FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), DWORD(size)))
            || FAILED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&decoder)))
            || FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand))
            || FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetPixelFormat(&format))
            || FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0 || width > 0x4000 || height > 0x4000)
            return {};
        picture.width = int(width);
        picture.height = int(height);
        picture.pixels.resize(std::size_t(width) * height);
        auto* into = reinterpret_cast<BYTE*>(picture.pixels.data());
        const UINT intoSize = UINT(picture.pixels.size() * 4);
        if (format == GUID_WICPixelFormat24bppBGR) {
            // The library's own pictures: their 3-byte pixels are spread out in place, last first.
            if (FAILED(frame->CopyPixels(nullptr, width * 3, width * height * 3, into)))
                return {};
            for (std::size_t i = picture.pixels.size(); i-- > 0;)
                picture.pixels[i] = std::uint32_t(into[3 * i]) | std::uint32_t(into[3 * i + 1]) << 8
                                    | std::uint32_t(into[3 * i + 2]) << 16;
        } else {
            // Anything else through WIC's converter; 32bppBGR is 0xXXRRGGBB in a little-endian word.
            ComPtr<IWICBitmapSource> converted;
            if (FAILED(::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.Get(), &converted))
                || FAILED(converted->CopyPixels(nullptr, width * 4, intoSize, into)))
                return {};
        }
    }
    for (std::uint32_t& pixel : picture.pixels)
        pixel |= 0xff000000u;
    return picture;
}
