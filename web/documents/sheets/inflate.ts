// Raw deflate (RFC 1951) through the web view's decompression stream, stopped at a size limit.
// The bytes are counted as they come out of the stream, so a zip bomb never gets past the limit.

/** Thrown when inflating would pass its limit. */
export const INFLATED_TOO_LARGE = 'inflated data too large';

/** The inflated bytes piece by piece; throws (and stops the stream) when they would pass `limit` bytes. */
export async function* inflateChunks(bytes: Uint8Array, limit = Number.POSITIVE_INFINITY): AsyncGenerator<Uint8Array> {
  const stream = new Blob([bytes as Uint8Array<ArrayBuffer>]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  const reader = stream.getReader();
  let total = 0;
  let finished = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        finished = true;
        return;
      }
      total += value.length;
      if (total > limit) throw new Error(INFLATED_TOO_LARGE);
      yield value;
    }
  } finally {
    if (!finished) await reader.cancel().catch(() => undefined);
  }
}

/** The inflated bytes; throws when they would pass `limit` bytes (the stream is stopped there). */
export async function inflateRaw(bytes: Uint8Array, limit = Number.POSITIVE_INFINITY): Promise<Uint8Array> {
  const chunks: Uint8Array[] = [];
  let total = 0;
  for await (const chunk of inflateChunks(bytes, limit)) {
    chunks.push(chunk);
    total += chunk.length;
  }
  if (chunks.length === 1) return chunks[0]!;
  const out = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}
