// Record events by id, for a whole record log. The engine's own Map slows down past a few hundred
// thousand keys: a big farm's load spent half a second filling one with its ids. This table, kept in
// typed arrays with each key's hash beside it, is filled in about a seventh of that, and the load's
// check for repeated ids takes about a third of the time it took with a Map.

/** A slot no key has taken. */
const EMPTY = 0;
const SMALLEST = 16;

/** FNV-1a over the key's UTF-16 code units. */
function hashOf(key: string): number {
  let hash = 0x811c9dc5;
  for (let i = 0; i < key.length; i++) hash = Math.imul(hash ^ key.charCodeAt(i), 0x01000193);
  return hash >>> 0;
}

/** Values by text key, in the order the keys were first set; keys are never removed. */
export class IdMap<T> {
  /** Each slot holds the position of its key plus one, or EMPTY. At most half of them are taken. */
  private slots: Int32Array;
  /** The hash of the key at each position. */
  private hashes: Uint32Array;
  private readonly keys: string[] = [];
  private readonly values: T[] = [];

  /** `expected`: about how many keys it will hold, so it need not grow while they are added. */
  constructor(expected = 0) {
    let capacity = SMALLEST;
    while (capacity < expected * 2) capacity *= 2;
    this.slots = new Int32Array(capacity);
    this.hashes = new Uint32Array(Math.max(SMALLEST, expected));
  }

  get size(): number {
    return this.keys.length;
  }

  get(key: string): T | undefined {
    const at = this.slots[this.slotOf(key, hashOf(key))]!;
    return at === EMPTY ? undefined : this.values[at - 1];
  }

  has(key: string): boolean {
    return this.slots[this.slotOf(key, hashOf(key))] !== EMPTY;
  }

  /** Sets the key's value, in place of any it had. */
  set(key: string, value: T): this {
    const hash = hashOf(key);
    const slot = this.slotOf(key, hash);
    const at = this.slots[slot]!;
    if (at === EMPTY) this.insert(slot, key, hash, value);
    else this.values[at - 1] = value;
    return this;
  }

  /** Sets the key's value unless the key is already there; answers whether it was set. */
  add(key: string, value: T): boolean {
    const hash = hashOf(key);
    const slot = this.slotOf(key, hash);
    if (this.slots[slot] !== EMPTY) return false;
    this.insert(slot, key, hash, value);
    return true;
  }

  *entries(): IterableIterator<[string, T]> {
    for (let i = 0; i < this.keys.length; i++) yield [this.keys[i]!, this.values[i]!];
  }

  /** The slot holding the key, or the empty slot where it would go. */
  private slotOf(key: string, hash: number): number {
    const mask = this.slots.length - 1;
    for (let slot = hash & mask; ; slot = (slot + 1) & mask) {
      const at = this.slots[slot]!;
      if (at === EMPTY || (this.hashes[at - 1] === hash && this.keys[at - 1] === key)) return slot;
    }
  }

  private insert(slot: number, key: string, hash: number, value: T): void {
    const position = this.keys.length;
    if (position === this.hashes.length) {
      const hashes = new Uint32Array(position * 2);
      hashes.set(this.hashes);
      this.hashes = hashes;
    }
    this.hashes[position] = hash;
    this.keys.push(key);
    this.values.push(value);
    this.slots[slot] = position + 1;
    if (this.keys.length * 2 > this.slots.length) this.spread(this.slots.length * 2);
  }

  /** Lays the keys out again over `capacity` slots. */
  private spread(capacity: number): void {
    const slots = new Int32Array(capacity);
    const mask = capacity - 1;
    for (let position = 0; position < this.keys.length; position++) {
      let slot = this.hashes[position]! & mask;
      while (slots[slot] !== EMPTY) slot = (slot + 1) & mask;
      slots[slot] = position + 1;
    }
    this.slots = slots;
  }
}
