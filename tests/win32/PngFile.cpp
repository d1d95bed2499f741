/*
 * Moves pictures between PNG files and 32-bit pixel buffers. Reading loads the whole file into
 * memory and decodes it from there; writing streams the buffer's rows through the Windows Imaging
 * Component. Both report failure by their result, an empty picture or false, rather than by a
 * message.
 */
#include "PngFile.h"

#include "WicPng.h"
#include "WideText.h"

#include <wincodec.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <vector>

PixelBuffer readPng(const std::string& path, double ratio)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const PlainPicture decoded = decodePng(bytes.data(), bytes.size());
    // A file that did not open yields no bytes, so it needs no check of its own before decoding.
    if (decoded.empty())
        return {};
    PixelBuffer picture(decoded.width, decoded.height, ratio);
    std::copy(decoded.pixels.begin(), decoded.pixels.end(), picture.bits());
    return picture;
}

namespace {

// Owns one COM reference and releases it on scope exit. Use out() only while p is null, because it
// does not release an earlier pointer.
template <typename Interface> struct Com
{
    Interface* p = nullptr;
    ~Com()
    {
        if (p)
            p->Release();
    }
    Interface** out() { return &p; }
    Interface* operator->() const { return p; }
};

} // namespace

bool writePng(const std::string& path, const PixelBuffer& picture)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    bool written = false;
    {
        // This inner scope releases the interfaces before CoUninitialize runs.
        Com<IWICImagingFactory> factory;
        Com<IWICStream> stream;
        Com<IWICBitmapEncoder> encoder;
        Com<IWICBitmapFrameEncode> frame;
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        // The chain stops at the first failure, so no later step uses a null interface.
        // SetPixelFormat may substitute another format, hence the comparison before raw pixels are
        // written. The frame must be committed before its encoder.
        written = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())))
                  && SUCCEEDED(factory->CreateStream(stream.out()))
                  && SUCCEEDED(stream->InitializeFromFilename(wideFromUtf8(path).c_str(), GENERIC_WRITE))
                  && SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()))
                  && SUCCEEDED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache))
                  && SUCCEEDED(encoder->CreateNewFrame(frame.out(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr))
                  && SUCCEEDED(frame->SetSize(UINT(picture.width()), UINT(picture.height())))
                  && SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat32bppBGRA
                  && SUCCEEDED(frame->WritePixels(UINT(picture.height()), UINT(picture.stride()),
                                                  UINT(picture.stride() * picture.height()),
                                                  reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(picture.bits()))))
                  && SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    }
    // Only a successful CoInitializeEx, S_FALSE included, is balanced here; a thread already in
    // another apartment mode keeps its own.
    if (SUCCEEDED(com))
        CoUninitialize();
    return written;
}
