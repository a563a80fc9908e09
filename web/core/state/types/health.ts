export interface TreatmentVersion {
  tid: string;
  uids: string[];
  date: string;
  product: string;
  active: string;
  reason: string;
  dose: string;
  route: string;
  vet: string;
  overrideReason: string;
  note: string;
  /** Withdrawal times as given; null when left out. */
  meat_days: unknown;
  milk_hours: unknown;
  egg_days: unknown;
  not_lactating: boolean;
  honey: unknown;
  extraLabel: boolean;
  notMilk?: true;
  notLay?: true;
}

/** One treatment; `alt` holds its earlier versions, oldest first. */
export interface Treatment extends TreatmentVersion {
  alt?: TreatmentVersion[];
}

export interface DoseRate {
  amt: number;
  unit: string;
  per: number;
  perUnit: 'kg' | 'lb';
}

export interface MyProduct {
  id: string;
  name: string;
  active: string;
  route: string;
  species: string[];
  dose: string;
  rate: DoseRate | null;
  meat_days: number | null;
  milk_hours: number | null;
  egg_days: number | null;
  vet: string;
  note: string;
  entered: string;
}
