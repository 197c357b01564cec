//X7A

Root
{
	Graphics
	{
		Background Color = 0.05 0.06 0.1 1.0
	}

	Scene
	{
		Camera = "Eye"
		{
			Position = 0 -9 5
			RotTarget = 0 0 0.8
			Range = 0.3 100 70
		}

		Directional Light = "Sun"
		{
			RotTarget = 0.5 1 -1
			Ambient = 0.3 0.3 0.3
			Diffuse = 0.6 0.6 0.6
		}

		Point Light = "Lamp"
		{
			Position = 2.6 -1.2 1.2
			Diffuse = 1 0.4 0.1
			Brightness = 4.0
			Range = 3.0

			Glow = "Halo"
			{
				Scale = 0.4
				Magnification = 2.0
				Background = "model/halo"
				Foreground = "model/spark"
			}
		}

		Model Instance = "Table"
		{
			Position = 0 0 -0.08
			Scale = 8.0
			Model = "model/table"
		}

		Model Instance = "Crate"
		{
			Position = -2.2 0 0.5
			RotEuler = 0 0 0.5
			Model = "model/crate"
		}

		Model Instance = "Banner"
		{
			Position = 1.6 1.5 0
			Model = "model/banner"
		}

		Animatable = "Mover"
		{
			Position = -2 -2 0.02

			Facets = "Card"
			{
				Model = "model/card"
			}
		}

		Fountain = "Sparks"
		{
			Position = 0 0.5 0
			Texture = "model/spark"
			ActiveTime = -1
		}

		Text = "Title"
		{
			Position = -1.5 2 2.2
			RotEuler = 1.2 0 0
			Scale = 0.4
			Font = "Global 40"
			Text = "Round 12"
			Color = 1 1 0.4 1
		}
	}
}
