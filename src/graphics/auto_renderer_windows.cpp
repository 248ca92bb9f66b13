#include "graphics/direct3d_adapter.h"
#include "graphics/renderer_choice.h"

#include <windows.h>

#include <dxgi.h>

#include <memory>
#include <optional>

namespace {

// Wine's ntdll carries a function of its own; asking for it costs a microsecond.
std::optional<QString> wineVersion()
{
    using WineGetVersion = const char *(*)();
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    if (!found)
        return std::nullopt;
    const auto version = reinterpret_cast<WineGetVersion>(reinterpret_cast<void (*)()>(found));
    return QString::fromLatin1(version());
}

struct Release {
    void operator()(IUnknown *object) const { object->Release(); }
};

// Microsoft's own rasteriser, as DXGI describes it.
constexpr UINT warpVendor = 0x1414;
constexpr UINT warpDevice = 0x8c;

} // namespace

RendererChoice direct3dAdapterChoice()
{
    IDXGIFactory1 *madeFactory = nullptr;
    if (FAILED(CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void **>(&madeFactory))))
        return RendererChoice::decided(RendererChoice::Renderer::Software,
                                       QStringLiteral("no Direct3D on this machine"));
    const std::unique_ptr<IDXGIFactory1, Release> factory(madeFactory);
    IDXGIAdapter1 *madeAdapter = nullptr;
    if (FAILED(factory->EnumAdapters1(0, &madeAdapter)))
        return RendererChoice::decided(RendererChoice::Renderer::Software,
                                       QStringLiteral("no graphics adapter on this machine"));
    const std::unique_ptr<IDXGIAdapter1, Release> adapter(madeAdapter);
    DXGI_ADAPTER_DESC1 description{};
    if (FAILED(adapter->GetDesc1(&description)))
        return RendererChoice::decided(RendererChoice::Renderer::Software,
                                       QStringLiteral("the graphics adapter does not describe itself"));
    const QString name = QString::fromWCharArray(description.Description);
    if ((description.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0 ||
        (description.VendorId == warpVendor && description.DeviceId == warpDevice))
        return RendererChoice::decided(
            RendererChoice::Renderer::Software,
            QStringLiteral("the graphics adapter is %1, which draws on the processor").arg(name));
    return RendererChoice::decided(RendererChoice::Renderer::Default,
                                   QStringLiteral("the graphics adapter is %1").arg(name));
}

RendererChoice autoRenderer(const GraphicsMachine &)
{
    // Wine's Direct3D describes an invented graphics processor and then cannot compile Qt Quick's shaders.
    if (const std::optional<QString> wine = wineVersion())
        return RendererChoice::decided(
            RendererChoice::Renderer::Software,
            QStringLiteral("running under wine %1, whose Direct3D cannot draw Qt Quick").arg(*wine));
    return direct3dAdapterChoice();
}
