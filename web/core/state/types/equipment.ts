export interface ServiceJob {
  jid: string;
  title: string;
  days: number | null;
  every: number | null;
  gone?: true;
}

export interface MeterReading {
  date: string;
  value: number;
  by: string | null;
  /** The event that logged it (for its fix buttons) and when: the later entry on a date is the meter then. */
  id: string;
  at: string;
}

export interface ServiceDone {
  jid: string;
  date: string;
  meter: number | null;
  by: string | null;
  note: string;
  at: string;
}

export interface Repair {
  rid: string;
  date: string;
  what: string;
  shop: string;
  meter: number | null;
  cost: number | null;
  photo: string | null;
  pr: string | null;
  mid: string | null;
  by: string | null;
  at: string;
  dev: string;
}

export interface FillUp {
  fid: string;
  date: string;
  amount: number;
  cost: number | null;
  meter: number | null;
  by: string | null;
  at: string;
  mid: string | null;
}

export interface Part {
  pid: string;
  name: string;
  partNo: string;
  qty: number;
  min: number | null;
  jid: string | null;
  gone?: true;
}

/** A machine or tool with its service jobs and history. */
export interface Equipment {
  eid: string;
  name: string;
  kind: string;
  make: string;
  model: string;
  serial: string;
  photo: string | null;
  location: string;
  meter: 'hours' | 'miles' | 'none';
  bought: string | null;
  price: number | null;
  notes: string;
  added: string;
  retired: string | null;
  jobs: ServiceJob[];
  /** Sorted by date, then value. */
  readings: MeterReading[];
  done: ServiceDone[];
  /** Sorted by date, then at. */
  repairs: Repair[];
  /** Sorted by date, then at. */
  fuel: FillUp[];
  parts: Part[];
}
