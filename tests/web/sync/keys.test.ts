import { pbkdf2Sync } from 'node:crypto';
import { describe, expect, test } from 'vitest';
import { CODE_ALPHABET, base32Decode, base32Encode, lock, unlock, importFarmKey, prettyCode, prettyKit, parseKit } from '../../../web/sync';
import { inviteDigest, readTypedCode, newCode } from '../../../web/sync/keys/invite-code';
import { kitText } from '../../../web/sync/keys/recovery-kit';

const FARM = '00112233445566778899aabbccddeeff';
const KEY = Buffer.from(Array.from({ length: 32 }, (_, i) => i * 7)).toString('base64');

describe('the symbol coding', () => {
  test('the alphabet holds 32 symbols without 0, 1, I and O', () => {
    expect(CODE_ALPHABET).toHaveLength(32);
    expect(new Set(CODE_ALPHABET).size).toBe(32);
    expect(CODE_ALPHABET).not.toMatch(/[01IO]/);
  });

  test.each([
    [[], ''],
    [[0], '22'],
    [[255], 'ZW'],
    [[0xf8], 'Z2'],
    [[1, 2, 3, 4, 5], '26328327'],
  ])('%j is %s', (bytes, text) => {
    expect(base32Encode(Uint8Array.from(bytes))).toBe(text);
    expect([...base32Decode(text)]).toEqual(bytes);
  });

  test('round trip of every length up to 60 bytes', () => {
    for (let n = 0; n <= 60; n++) {
      const bytes = Uint8Array.from({ length: n }, (_, i) => (i * 37 + n) & 255);
      expect(base32Decode(base32Encode(bytes))).toEqual(bytes);
    }
  });

  test('a symbol outside the alphabet is a bad letter', () => {
    expect(() => base32Decode('2O')).toThrow('bad letter');
    expect(() => base32Decode('2a')).toThrow('bad letter');
  });
});

describe('invite codes', () => {
  test('a new code has 8 symbols of the alphabet', () => {
    for (let i = 0; i < 50; i++) expect(newCode()).toMatch(/^[23456789ABCDEFGHJKLMNPQRSTUVWXYZ]{8}$/);
    expect(prettyCode('H4XBR6TN')).toBe('H4XB-R6TN');
  });

  test.each(['H4XBR6TN', 'h4xbr6tn', 'h4xb-r6tn', 'H4XB R6TN', ' h4xb – r6tn ', 'H4XB-R6TN\n'])('%j reads as H4XBR6TN', (typed) => {
    expect(readTypedCode(typed)).toBe('H4XBR6TN');
  });

  test.each(['H4XBR6T', 'H4XB-R6TNN', '', '--------'])('%j fails with the length message', (typed) => {
    expect(() => readTypedCode(typed)).toThrow('The code is 8 letters / Numbers, like H4XB-R6TN');
  });

  test('O and I are read as 0 and 1, which no code holds', () => {
    expect(readTypedCode('hoxb-ritn')).toBe('H0XBR1TN');
  });

  test('the lookup digest is a slow derivation with a salt of its own, the same everywhere', async () => {
    const digest = await inviteDigest('H4XBR6TN');
    expect(digest).toBe(pbkdf2Sync('H4XBR6TN', 'wbq-invite|', 150_000, 32, 'sha256').toString('hex'));
    // Not the bits behind the invite key (whose salt differs).
    expect(digest).not.toBe(pbkdf2Sync('H4XBR6TN', 'plover-hay-brambles', 150_000, 32, 'sha256').toString('hex'));
    expect(await inviteDigest('H4XBR6TM')).not.toBe(digest);
  });
});

describe('the sealed envelope', () => {
  test('a text sealed with the farm key opens with it, and only with it', async () => {
    const text = 'Daisy 🐐 "kidded" <twins>';
    const sealed = await lock(KEY, text);
    expect(Buffer.from(sealed.iv, 'base64')).toHaveLength(12);
    expect(Buffer.from(sealed.data, 'base64')).toHaveLength(Buffer.byteLength(text) + 16);
    expect(await unlock(KEY, sealed.iv, sealed.data)).toBe(text);
    const other = Buffer.alloc(32, 9).toString('base64');
    await expect(unlock(other, sealed.iv, sealed.data)).rejects.toThrow();
    const tampered = Buffer.from(sealed.data, 'base64');
    tampered[0] = tampered[0]! ^ 1;
    await expect(unlock(KEY, sealed.iv, tampered.toString('base64'))).rejects.toThrow();
    expect((await lock(KEY, text)).iv).not.toBe(sealed.iv);
  });

  test('the key is imported once per key text', () => {
    expect(importFarmKey(KEY)).toBe(importFarmKey(KEY));
  });
});

describe('the recovery key', () => {
  const kitPromise = kitText(FARM, KEY);

  test('82 symbols shown as BARNLOW- and 20 groups of 4 and one of 2; the same every time', async () => {
    const kit = (await kitPromise)!;
    expect(kit).toHaveLength(110);
    expect(kit).toMatch(/^BARNLOW-(?:[2-9A-HJ-NP-Z]{4}-){20}[2-9A-HJ-NP-Z]{2}$/);
    expect(await kitText(FARM, KEY)).toBe(kit);
    expect(await parseKit(kit)).toEqual({ farm: FARM, key: KEY });
  });

  test.each([
    ['without the prefix', (k: string) => k.slice(8)],
    ['in lower case', (k: string) => k.toLowerCase()],
    ['with blanks', (k: string) => k.replace(/-/g, ' ')],
    ['without dashes', (k: string) => k.replace(/-/g, '')],
    ['prefix without its dash', (k: string) => 'barnlow' + k.slice(8)],
    ['with blanks in front', (k: string) => '   ' + k],
  ])('%s reads the same', async (_name, typed) => {
    expect(await parseKit(typed((await kitPromise)!))).toEqual({ farm: FARM, key: KEY });
  });

  test('a change in the last symbol\'s two lowest bits reads the same key', async () => {
    const kit = (await kitPromise)!;
    const last = CODE_ALPHABET.indexOf(kit.at(-1)!);
    for (const low of [1, 2, 3]) {
      const changed = kit.slice(0, -1) + CODE_ALPHABET[last ^ low];
      expect(await parseKit(changed)).toEqual({ farm: FARM, key: KEY });
    }
  });

  test('one symbol changed to another symbol is a typo', async () => {
    const symbols = (await kitPromise)!.slice(8).replace(/-/g, '');
    for (const at of [0, 5, 30, 60, 80]) {
      const swapped = CODE_ALPHABET[(CODE_ALPHABET.indexOf(symbols[at]!) + 1) % 32];
      const changed = symbols.slice(0, at) + swapped + symbols.slice(at + 1);
      await expect(parseKit(changed)).rejects.toThrow('That recovery key has a typo - check it against the printed copy');
    }
  });

  test('81 symbols are too short; a stray symbol is not a key', async () => {
    const symbols = (await kitPromise)!.slice(8).replace(/-/g, '');
    await expect(parseKit(symbols.slice(0, 81))).rejects.toThrow('The recovery key is too short - it is about 80 letters long');
    await expect(parseKit('O' + symbols.slice(1))).rejects.toThrow("That doesn't look like a recovery key - check the letters");
  });

  test('another version byte is a typo', async () => {
    const bytes = base32Decode((await kitPromise)!.slice(8).replace(/-/g, ''));
    bytes[0] = 2;
    await expect(parseKit(base32Encode(bytes))).rejects.toThrow('That recovery key has a typo');
  });

  test('a farm id or key of the wrong size makes no kit', async () => {
    expect(await kitText(FARM.slice(2), KEY)).toBeNull();
    expect(await kitText(FARM, Buffer.alloc(31).toString('base64'))).toBeNull();
    expect(await kitText('zz' + FARM.slice(2), KEY)).toBeNull();
  });

  test.each([
    ['BARNLOW-ABCD-EFGH', 'BARNLOW-ABCD-EFGH'],
    ['barnlow-ABCDEFGH', 'BARNLOW-ABCD-EFGH'],
    ['BarnlowABCDEFGHJK', 'BARNLOW-ABCD-EFGH-JK'],
    ['AB-CD-EF', 'BARNLOW-ABCD-EF'],
  ])('prettyKit(%s)', (text, pretty) => {
    expect(prettyKit(text)).toBe(pretty);
  });
});
