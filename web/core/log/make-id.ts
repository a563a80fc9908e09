// Event and record ids: "<ms base 36>-<device prefix>-<counter>-<random>".

const COUNTER_WRAP = 1_000_000;
const COUNTER_DIGITS = 4; // 36^4 > 1,000,000: ids of one millisecond sort in counter order

export interface IdSource {
  now(): number;
  random(): number;
}

export type IdMaker = (deviceId: string) => string;

export function createIdMaker(source: IdSource): IdMaker {
  let counter = 0;
  return (deviceId: string): string => {
    counter = (counter + 1) % COUNTER_WRAP;
    const time = Math.floor(source.now()).toString(36);
    const count = counter.toString(36).padStart(COUNTER_DIGITS, '0');
    const random = source.random().toString(36).slice(2, 6);
    return `${time}-${deviceId.slice(0, 6)}-${count}-${random}`;
  };
}

/** A new id for the given device, from the machine's own clock. */
export const makeId: IdMaker = createIdMaker({ now: () => Date.now(), random: () => Math.random() });
