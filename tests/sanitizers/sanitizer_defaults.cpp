// Run-time options of the sanitizers, built into every executable of a sanitizer build (see
// cmake/Sanitizers.cmake). ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still override them.

extern "C" {

// Stop at the first error, also for returns into a dead frame (a coroutine's dangling reference).
// Qt's libraries keep no frame pointers: without the slow unwinder an allocation's stack ends at the
// first Qt frame, too short to tell Qt's own leaks from ours. Ten frames reach the frame that tells,
// and take half the time of the default thirty: the screen suites ran up to 17 times slower.
const char *__asan_default_options()
{
    return "halt_on_error=1:detect_stack_use_after_return=1:detect_leaks=1:fast_unwind_on_malloc=0:"
           "malloc_context_size=10";
}

// Without it, undefined behaviour is reported and the run goes on to pass.
const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Leaks of Qt itself, each seen in a bare Qt program; what they hold is suppressed with them.
const char *__lsan_default_suppressions()
{
    // The software scene graph (offscreen) never deletes the texture it made for an Image's picture,
    // even when the window and its items are destroyed first (a bare QQuickView with one Image shows
    // it); the suites' windows are all destroyed, and nothing else is left.
    return "leak:QSGRenderContext::textureForFactory\n";
}

} // extern "C"
