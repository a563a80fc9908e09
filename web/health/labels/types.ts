// One row of the medicine label table and its hive rule.

/** The label's rule for a hive treatment. */
export interface HiveLabelRule {
  /** The label allows honey supers on the hive during treatment. */
  readonly supers: boolean;
  /** Days the treatment stays in the hive. */
  readonly days: number;
  /** The label's longest time in the hive, when it gives one. */
  readonly max_days?: number;
  /** Days after the treatment before honey supers go back on. */
  readonly wait_after: number;
  /** The label's temperature range in °F; either end may be open. */
  readonly temp: readonly [number | null, number | null] | null;
}

export type LabelRx = 'OTC' | 'Rx' | 'VFD';
/** "label": values from a label copy on file; "verify_label": from a maker's page or a common rule. */
export type LabelStatus = 'label' | 'verify_label';

/** One product for one group of species, as its US label gives it. */
export interface LabelProduct {
  readonly name: string;
  readonly active: string;
  /** Species the label gives these values for; an empty list matches no species. */
  readonly species: readonly string[];
  readonly route: string;
  /** Days before slaughter; 0 = no withdrawal; null = the label gives none. */
  readonly meat_days: number | null;
  /** Milk discard in hours; "not_lactating" = the label excludes lactating dairy animals; null = no milk line. */
  readonly milk: number | 'not_lactating' | null;
  readonly egg_days: number | null;
  readonly rx: LabelRx;
  /** Label remark shown under the picker; "" for none. */
  readonly note: string;
  readonly honey: HiveLabelRule | null;
  readonly status: LabelStatus;
  /** The day the row was last checked. */
  readonly checked: string;
  /** Withdrawal remark shown highlighted. */
  readonly wd_note?: string;
  /** The label forbids use in animals meant for food. */
  readonly no_food?: true;
  /** The label forbids use in laying birds. */
  readonly no_lay?: true;
  /** The label copy on file, its own date and its web address, where they are known. */
  readonly label_file?: string;
  readonly label_date?: string;
  readonly source?: string;
}
