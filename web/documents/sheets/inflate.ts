// Raw deflate (RFC 1951) through the web view's decompression stream, stopped at a size limit.
// The packed bytes go in a few kilobytes at a time and the unpacked bytes are counted as they
// come out, so a zip bomb never gets far past the limit: one small piece of input is all that
// is unpacked ahead of the count.
import { joinBytes } from '../../core/bytes';

/** Thrown when inflating would pass its limit. */
export const INFLATED_TOO_LARGE = 'inflated data too large';

/** Packed bytes handed to the decompressor at a time (deflate unpacks at most about 1,000 times its size). */
const INPUT_PIECE = 4096;

/** The inflated bytes piece by piece; throws (and stops the stream) when they would pass `limit` bytes. */
export async function* inflateChunks(bytes: Uint8Array, limit = Number.POSITIVE_INFINITY): AsyncGenerator<Uint8Array> {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  // Each piece is written once the one before it has been taken in, which waits for its output to be read.
  const feeding = (async () => {
    for (let at = 0; at < bytes.length; at += INPUT_PIECE) {
      await writer.write(bytes.slice(at, at + INPUT_PIECE) as Uint8Array<ArrayBuffer>);
    }
    await writer.close();
  })();
  feeding.catch(() => undefined);
  let total = 0;
  let finished = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        finished = true;
        await feeding;
        return;
      }
      total += value.length;
      if (total > limit) throw new Error(INFLATED_TOO_LARGE);
      yield value;
    }
  } finally {
    if (!finished) {
      await reader.cancel().catch(() => undefined);
      await writer.abort().catch(() => undefined);
    }
  }
}

/** The inflated bytes; throws when they would pass `limit` bytes (the stream is stopped there). */
export async function inflateRaw(bytes: Uint8Array, limit = Number.POSITIVE_INFINITY): Promise<Uint8Array> {
  const chunks: Uint8Array[] = [];
  for await (const chunk of inflateChunks(bytes, limit)) chunks.push(chunk);
  if (chunks.length === 1) return chunks[0]!;
  return joinBytes(chunks);
}
