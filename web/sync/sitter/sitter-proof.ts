// The proof of a link's secret and PIN that the relay checks a sitter's PIN against.
import { sha256Hex } from '../relay/digests';

/** Fixed prefix of the sitter proof, the same in every copy of the program. */
export const SITTER_PROOF_PREFIX = 'wbq-sitter-proof1|';

/** What the relay keeps to check a PIN: the sitter proof hashed once more. */
export async function sitterProofHash(secret: string, pin: string): Promise<string> {
  return sha256Hex(await sha256Hex(`${SITTER_PROOF_PREFIX}${secret}|${pin}`));
}
