// A library whose thread's block glibc makes at the first touch, with malloc, as it does for the
// thread-local variables of the libraries that Mesa opens for OpenGL.

namespace {
struct Block {
  char bytes[24];
};
// The global-dynamic model asks __tls_get_addr for the block, as a library opened late must.
__attribute__((tls_model("global-dynamic"))) thread_local Block block;
}  // namespace

// Touches the thread's block and gives its address.
extern "C" __attribute__((visibility("default"))) void* touchThreadBlock() {
  block.bytes[0] = 1;
  return &block;
}
