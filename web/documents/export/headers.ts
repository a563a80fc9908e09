// The header row of each file of the export set.

export const HEADERS = {
  paddocks: ['paddock', 'path', 'pasture_or_paddock', 'size', 'size_unit', 'size_acres', 'rest_target_days', 'notes'],
  /** Without the head_<species> columns, which only species grazed add. */
  moves: [
    'paddock', 'path', 'animals_groups', 'head_total', 'date_in', 'planned_days', 'date_out', 'days_on', 'animal_days',
    'animal_days_per_acre', 'split_from', 'note',
  ],
  grass: ['paddock', 'path', 'date', 'height', 'height_unit', 'condition', 'note', 'has_photo'],
  choresDone: ['chore', 'for_day', 'done_at', 'by', 'photo', 'note'],
  choresSentBack: [
    'chore', 'for_day', 'checked_off_at', 'whose', 'sent_back_at', 'sent_back_by', 'reason', 'kid_note', 'done_again_at', 'photo',
  ],
  activities: ['member', 'date', 'hours', 'category', 'description', 'animal', 'level', 'code', 'group_served'],
  money: [
    'whose', 'project', 'program', 'paid_by', 'date', 'type', 'category', 'item', 'amount', 'animal', 'species', 'quantity',
    'unit', 'note', 'receipt_photo',
  ],
  projects: [
    'member', 'project', 'program', 'species', 'animals', 'start', 'end', 'active', 'income', 'expenses', 'net',
    'paid_by_member', 'paid_by_family',
  ],
  feed: ['feed', 'date', 'what', 'amount', 'unit', 'price'],
  health: ['animal', 'date', 'kind', 'note', 'photos'],
  treatments: [
    'date', 'animals', 'product', 'active', 'reason', 'dose', 'route', 'meat_withdrawal_days', 'milk_withdrawal_hours',
    'egg_withdrawal_days', 'honey_rule', 'extra_label', 'vet', 'override_reason', 'note',
  ],
  eggs: ['flock', 'date', 'eggs', 'thrown_out'],
  inspections: [
    'hive', 'date', 'queen_seen', 'eggs_seen', 'brood_pattern', 'temper', 'frames_of_bees', 'frames_of_honey', 'queen_cells', 'note',
  ],
  mites: ['hive', 'date', 'method', 'bees_sampled', 'mites', 'per_100'],
  events: ['record', 'date', 'event', 'details'],
  animals: [
    'id', 'species', 'kind', 'name', 'tag', 'sex', 'breed', 'breed_mix', 'subtype', 'born_or_set', 'born_estimated', 'count',
    'sire', 'dam', 'purpose', 'location', 'status', 'status_date', 'status_reason', 'status_note', 'photo', 'id_photo', 'colour',
    'registration', 'gc_number', 'legs', 'target_weight_kg', 'removed_by_mistake',
  ],
  breedings: ['id', 'dam', 'sire', 'date', 'method', 'outcome', 'outcome_date', 'checks', 'note'],
  births: ['id', 'dam', 'sire', 'date', 'born_alive', 'born_dead', 'details', 'offspring', 'note'],
  /** weight_<unit word> is added between date and sample_size. */
  weights: ['animal', 'date', 'sample_size', 'note'],
  tasks: ['task_key', 'done_on', 'was_due', 'note'],
  notes: ['animal', 'date', 'note'],
} as const satisfies Record<string, readonly string[]>;
